#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SystemInfo.h"
#include "support/TempFolder.h"

namespace brivolt {
namespace {

using testing::HasSubstr;

/// Runs the built programs from a shell without a display, in a folder of their own.
class Programs : public testing::Test {
protected:
    int Run(std::string_view command) {
        const std::string line = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && PATH='{}':$PATH && "
            "({}) </dev/null >out 2>err",
            temp.path().string(), SystemInfo::AssetsFolder().parent_path().string(), command);
        const int status = std::system(line.c_str());
        return WEXITSTATUS(status);
    }

    std::string Read(std::string_view file) const {
        std::ostringstream text;
        text << std::ifstream(temp.path() / file).rdbuf();
        return text.str();
    }

    TempFolder temp;
};

TEST_F(Programs, SayInOneLineWhyTheyCannotStart) {
    const DataFolder taken(temp.path() / "taken");
    std::ofstream(temp.path() / "bad.json") << R"({"prefsKey": "short"})";

    const struct {
        const char* command;
        int status;
        const char* reason;
    } cases[] = {
        {"brivolt --fast", 2, "--fast"},
        {"brivolt --size 540", 2, "--size"},
        {"brivolt --config absent.json", 2, "absent.json"},
        {"brivolt --config bad.json", 2, "bad.json: \"prefsKey\""},
        {"brivolt --data-dir bad.json", 1, "not a folder"},
        {"brivolt --data-dir taken", 1, "another copy"},
        {"brivolt --data-dir data", 1, "no display"},
        {"SDL_VIDEODRIVER=dummy brivolt --data-dir data", 1, "OpenGL"},
        {"brivolt-drive", 2, "--data-dir"},
        {"brivolt-drive --data-dir data --seed x", 2, "--seed"},
    };
    for (const auto& [command, status, reason] : cases) {
        EXPECT_EQ(Run(command), status) << command;
        EXPECT_THAT(Read("err"), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(Read("err"), '\n'), 1) << Read("err");
    }
}

TEST_F(Programs, TheDriverRepeatsItsAnswersAndPictures) {
    for (const char* run : {"a", "b"}) {
        ASSERT_EQ(Run(fmt::format(R"(printf 'step 300\nshot absent/x.png\ndraw 2\nshot {0}.png\n' | )"
                                  "brivolt-drive --data-dir {0} --size 180x320 --clock 1800000000 >{0}.txt",
                                  run)),
                  0)
            << Read("err");
    }
    EXPECT_THAT(Read("a.txt"),
                testing::MatchesRegex("[{]\"frame\":300,.*\n[{]\"error\":.*\n[{]\"frame\":302,.*\n[{][}]\n"));
    EXPECT_EQ(Read("a.txt"), Read("b.txt"));
    EXPECT_THAT(Read("a.png"), testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(Read("a.png") == Read("b.png"));
}

TEST_F(Programs, TheInstalledGameFindsItsAssetsFromAnyFolder) {
    const std::string build = SystemInfo::AssetsFolder().parent_path().string();
    ASSERT_EQ(Run(fmt::format("cmake --install '{}' --prefix installed >/dev/null", build)), 0)
        << Read("err");

    // Past the assets and the configuration, the game stops only for want of a display.
    EXPECT_EQ(Run("mkdir elsewhere && cd elsewhere && ../installed/bin/brivolt --data-dir ../data"), 1);
    EXPECT_THAT(Read("err"), HasSubstr("no display"));

    const std::string entry = Read("installed/share/applications/com.tarvenix.brivolt.desktop");
    EXPECT_THAT(entry, HasSubstr("\nExec=brivolt\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=com.tarvenix.brivolt\n"));
    EXPECT_THAT(Read("installed/share/icons/hicolor/scalable/apps/com.tarvenix.brivolt.svg"),
                HasSubstr("<svg"));
}

}  // namespace
}  // namespace brivolt
