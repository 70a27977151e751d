/*
 * Checks the tables of each locale against the English ones and gathers them into one JSON file.
 * BakeStrings reads the English file first and hands it as the model to CheckedLocale, which runs
 * CheckTable on each of the model's tables and returns the part to be written. The first problem
 * throws a ContentError for its file, and writing comes last, so a failed check leaves
 * strings.json as it was.
 */
#include "bake/strings/Strings.h"

#include <memory>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <hb.h>
#include <nlohmann/json.hpp>

#include "bake/font/FontSource.h"
#include "engine/text/Unicode.h"

namespace brivolt::bake {
namespace {

// The line break is added by hand, as it needs no glyph. Starting from HB_SET_VALUE_INVALID makes
// hb_set_next give the smallest member first.
std::set<char32_t> LettersOfTheFont() {
    hb_blob_t* blob = hb_blob_create_from_file(kFontFile);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_set_t* covered = hb_set_create();
    hb_face_collect_unicodes(face, covered);
    std::set<char32_t> letters{U'\n'};
    for (hb_codepoint_t letter = HB_SET_VALUE_INVALID; hb_set_next(covered, &letter);) letters.insert(letter);
    hb_set_destroy(covered);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return letters;
}

/// A stray brace counts as a placeholder of its own, so that it never matches the model's.
std::multiset<std::string> Placeholders(const std::string& text) {
    // The whole placeholder is tried first, so "{0}" is one match, while "{10}" falls apart into
    // "{" and "}".
    static const std::regex pattern(R"(\{\d\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

void CheckTable(const Path& file, const Json& table, const Json& model) {
    static const std::set<char32_t> letters = LettersOfTheFont();
    const auto fail = [&](const std::string& key, std::string_view problem) {
        throw ContentError(file, fmt::format("\"{}\" {}", key, problem));
    };
    for (const auto& [key, english] : model.items()) {
        const Json entry = table.is_object() ? table.value(key, Json()) : Json();
        if (!entry.is_string() || entry == "") fail(key, "is missing");

        const std::string text = entry;
        const auto placeholders = Placeholders(text);
        // English is checked against itself too, where both sets are equal, so stray braces need
        // their own test. Order is free, but each placeholder must occur as often as in the model.
        if (placeholders != Placeholders(english) || placeholders.contains("{") ||
            placeholders.contains("}")) {
            fail(key, "has a wrong placeholder");
        }
        // Capitals can be letters that the text itself lacks, so they are checked as well.
        for (const char32_t letter : DecodeUtf8(text + ToUpper(text, file.stem().string()))) {
            if (!letters.contains(letter)) {
                fail(key, fmt::format("has U+{:04X}, which the font lacks", static_cast<unsigned>(letter)));
            }
        }
    }
    for (const auto& entry : table.items()) {
        if (!model.contains(entry.key())) fail(entry.key(), "is not in the English table");
    }
}

Json CheckedLocale(const Path& file, const Json& english) {
    const Json locale = ReadYaml(file);
    if (!locale.contains("name") || !locale["name"].is_string()) throw ContentError(file, "has no name");
    Json tables = Json::object();
    for (const auto& [name, model] : english.items()) {
        if (name == "name") continue;
        // A table that the locale lacks becomes null, and CheckTable then reports the model's
        // first key as missing.
        tables[name] = locale.value(name, Json());
        CheckTable(file, tables[name], model);
    }
    return {{"name", locale["name"]}, {"tables", tables}};
}

}  // namespace

void BakeStrings(const Path& assets, const Path& baked) {
    const Path englishFile = assets / "strings/en.yaml";
    const Json english = ReadYaml(englishFile);
    Json locales{{"en", CheckedLocale(englishFile, english)}};
    for (const Path& file : FilesIn(assets / "strings", ".yaml")) {
        locales[file.stem().string()] = CheckedLocale(file, english);
    }
    WriteFile(baked / "strings.json", locales.dump());
}

}  // namespace brivolt::bake
