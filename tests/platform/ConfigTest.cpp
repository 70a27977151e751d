/*
 * Checks how configuration text is laid over a Config and how its remote settings are read
 * afterwards. ApplyConfigText changes only the members that the text names and throws a
 * ConfigError for a bad one; LocalRemoteSettings then serves the values by type and falls back to
 * the caller's default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ConfigReader.h"
#include "platform/desktop/SystemInfo.h"
#include "platform/standins/LocalRemoteSettings.h"

namespace brivolt {
namespace {

using namespace testing;

TEST(Config, IsOverriddenMemberByMember) {
    const Config shipped = ReadBuildConfig(SystemInfo::AssetsFolder() / "config.json");
    Config config = shipped;
    ApplyConfigText(config, R"({"assignment": {"endpoint": "http://127.0.0.1"}, "timeServers": [],
                                "standIns": {"ads": "no-fill", "haptics": false}})",
                    "mine.json");

    EXPECT_EQ(shipped.assignment.endpoint, "");
    EXPECT_EQ(config.assignment.endpoint, "http://127.0.0.1");
    EXPECT_EQ(config.assignment.prefix, shipped.assignment.prefix);
    EXPECT_EQ(config.prefsKey, shipped.prefsKey);
    // A list is replaced as a whole, so an empty one removes the shipped servers instead of
    // keeping them.
    EXPECT_THAT(config.timeServers, IsEmpty());
    EXPECT_EQ(config.standIns.ads, Config::AdsMode::NoFill);
    EXPECT_EQ(config.standIns.haptics, false);
    // A member that was not mentioned stays unset, which is different from false.
    EXPECT_EQ(config.standIns.reachable, std::nullopt);
}

TEST(Config, AnErrorNamesTheFileAndTheMemberButNoValue) {
    // The bad strings contain "secret" where possible, so a message that quoted its value would be
    // noticed. "secré-phrase" has 12 characters but 13 bytes in UTF-8, so counting bytes alone
    // would let it through. The long run of brackets must end in an error and not exhaust the
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"prefsKey": "secret"})", R"("prefsKey" must be 32)"},
        {R"({"assignment": {"postfix": "secret!"}})", R"("assignment.postfix" must be 6)"},
        {R"({"assignment": {"prefix": "secré-phrase"}})", R"("assignment.prefix" must be 13)"},
        {R"({"assignment": {"accesKey": "secret"}})", R"("assignment.accesKey" is unknown)"},
        {R"({"standIns": {"ads": "secret"}})", R"("standIns.ads" must be fill)"},
        {R"({"standIns": {"signedIn": null}})", R"("standIns.signedIn" must be true or false)"},
        {R"({"timeServers": [1]})", R"("timeServers" must be a list)"},
        {"{\n\"prefsKey\": \"secret", R"(line 2, after "prefsKey")"},
        {R"({"remoteSettings": {"a": 1e999}})", "out of range"},
        {"[]", "must be an object"},
        {"", "malformed"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        // A new Config for each case keeps a partly applied text from touching the next one.
        Config config;
        EXPECT_THAT([&] { ApplyConfigText(config, entry.first, "mine.json"); },
                    ThrowsMessage<ConfigError>(
                        AllOf(StartsWith("mine.json: "), HasSubstr(entry.second), Not(HasSubstr("secret")))));
    }
}

TEST(RemoteSettings, AValueOfTheWrongTypeReadsAsTheDefault) {
    Config config;
    ApplyConfigText(config, R"({"remoteSettings": {"int": 5, "float": 0.5, "text": "7", "flag": true,
                                                   "wide": 4294967296, "list": [1]}})",
                    "mine.json");
    const LocalRemoteSettings settings(config.remoteSettings);

    EXPECT_EQ(settings.GetInt("int", 9), 5);
    EXPECT_EQ(settings.GetFloat("int", 9), 5);
    EXPECT_EQ(settings.GetFloat("float", 9), 0.5f);
    EXPECT_EQ(settings.GetString("text", "default"), "7");
    EXPECT_TRUE(settings.GetBool("flag", false));

    // A whole number may be read as a float, but not the other way round. "wide" is 2^32, too
    // large for a 32-bit int, so it gives the default instead of being cut down to 0.
    for (const char* key : {"float", "text", "flag", "wide", "list", "absent"})
        EXPECT_EQ(settings.GetInt(key, 9), 9) << key;
    EXPECT_EQ(settings.GetString("int", "default"), "default");
    EXPECT_FALSE(settings.GetBool("int", false));
}

}  // namespace
}  // namespace brivolt
