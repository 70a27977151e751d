/*
 * Bakes a small English table together with a faulty German one and expects an error that names
 * the entry at fault. Missing or empty entries, wrong placeholders, a character that is not
 * accepted and keys unknown to English are all refused.
 */
#include <gmock/gmock.h>

#include "bake/strings/Strings.h"
#include "support/TempFolder.h"

namespace brivolt::bake {
namespace {

TEST(StringsBake, NamesTheFileAndEntryThatWouldShowWrong) {
    const std::pair<const char*, const char*> cases[]{
        {R"({level: "Level {0}"})", R"(de.yaml: "ok" is missing)"},
        {R"({level: "Level {0}", ok: ""})", R"("ok" is missing)"},
        {R"({level: "Level {1}", ok: OK})", R"("level" has a wrong placeholder)"},
        {R"({level: "Level {0}", ok: "OK}"})", R"("ok" has a wrong placeholder)"},
        {R"({level: "Level {0}", ok: 好})", R"("ok" has U+597D)"},
        {R"({level: "Level {0}", ok: OK, okay: OK})", R"("okay" is not in the English table)"},
    };
    const TempFolder folder;
    WriteFile(folder.path() / "strings/en.yaml", R"({name: English, UI: {level: "Level {0}", ok: OK}})");
    for (const auto& [table, fault] : cases) {
        // Each case overwrites the same German file, so only the current fault is present when the
        // bake runs.
        WriteFile(folder.path() / "strings/de.yaml", std::string("name: German\nUI: ") + table);
        EXPECT_THAT([&] { BakeStrings(folder.path(), folder.path()); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace brivolt::bake
