/*
 * Checks the services other code leans on: singletons, settings assets, the shared random
 * generator, remote settings and encrypted preferences. Most cases are about what comes back when
 * something is absent, mistyped or damaged, which is a default or zero rather than a failure.
 */
#include <cstdio>

#include "core/QZScriptableSingleton.h"
#include "core/QZSecurePlayerPrefs.h"
#include "core/RSettings.h"
#include "core/RandomGenerator.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using CoreServices = WorldTest;

struct Manager : QZSingleton<Manager> {
    // Counts destructions in the int kept for the current world, which the test reads back.
    void OnDestroyed() override { ++PerWorld<int>(); }
};

// No asset exists for this type, so reading it falls back to the initial value of 7.
struct AbsentSettings : QZScriptableSingleton<AbsentSettings> {
    void Describe(Fields& fields) { fields("value", value); }
    int value = 7;
};

TEST_F(CoreServices, ASingletonIsNeverMadeAgainOnceDestroyed) {
    Manager* manager = Manager::Instance();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(RandomGenerator::Instance()->Object().Name(), "(qz_singleton) RandomGenerator");

    manager->Object().Destroy();
    Step();
    // A late caller gets nullptr here, not a fresh manager, so callers must be ready for that once
    // the singleton is gone.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(PerWorld<int>(), 1);
}

TEST_F(CoreServices, AMissingSettingsAssetWarnsOnceAndGivesDefaults) {
    const LogCapture log;
    EXPECT_FALSE(AbsentSettings::DoesInstanceExist());
    EXPECT_EQ(AbsentSettings::Instance().value, 7);
    AbsentSettings::Instance();
    EXPECT_EQ(log.Count("No instance of AbsentSettings found, using default values"), 1);
}

TEST_F(CoreServices, TheSharedGeneratorKeepsItsSequenceThroughEmptyRanges) {
    RandomGenerator& generator = *RandomGenerator::Instance();
    // This is the first xorshift value from a seed of 1. The empty ranges below return their first
    // bound without drawing, so the next real range uses the second value, 67634689. Its remainder
    // by 6 is 1, which gives -3 + 1 = -2.
    EXPECT_EQ(generator.NextUInt(), 270369u);
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(7u, 3u), 7u);
    EXPECT_EQ(generator.Range(-3, 3), -3 + 67634689 % 6);
    EXPECT_EQ(generator.NextUInt(), 2647435461u);
    generator.SetSeed(0);
    // A seed of 0 yields the same first value as the start did. Reversed bounds still count up
    // from the lower one: 1 + 2 * 0.0161, about 1.032.
    EXPECT_FLOAT_EQ(generator.Range(3.0f, 1.0f), 1 + 2 * 270369.0f / (1 << 24));
}

TEST_F(CoreServices, RemoteListsAreReadByIndexAndAMistypedItemIsNotFree) {
    // The double space makes an empty item at index 1, which reads as 0. The x at index 2 is not a
    // number, so the default list supplies 7. Index 7 gives the last item, 9, or 0 when the last
    // flag is off.
    remoteSettings = LocalRemoteSettings({{"prices", "1  x -4 9"}, {"cost", "seven"}, {"reward", -2}});
    RSettings::SetDefault("prices", "5 6 7 8");
    RSettings::SetDefault("cost", 5);
    RSettings::SetDefault("reward", 3);

    const struct {
        int index;
        bool last;
        int expected;
    } items[] = {{-1, false, 1}, {1, true, 0}, {2, true, 7}, {3, true, -4}, {7, true, 9}, {7, false, 0}};
    for (const auto& item : items)
        EXPECT_EQ(RSettings::GetInt("prices", item.index, item.last), item.expected) << item.index;

    // Amounts may not be negative, so -4 gives way to the default at the same index.
    EXPECT_EQ(RSettings::GetAmount("prices", 3, true), 8);
    EXPECT_EQ(RSettings::GetAmount("reward"), 3);
    EXPECT_EQ(RSettings::GetInt("cost"), 5);
    EXPECT_EQ(RSettings::GetInt("unknown"), 0);
    EXPECT_FALSE(RSettings::GetStringsArray("unknown"));
}

TEST_F(CoreServices, AnEncryptedEntryOpensWithTheOpensslCommand) {
    QZSecurePlayerPrefs::SetBool("flag", true);
    EXPECT_TRUE(QZSecurePlayerPrefs::GetBool("flag"));

    const std::string command =
        fmt::format("echo {} | openssl enc -d -aes-256-ecb -a -K {:x}",
                    preferences.GetString(QZSecurePlayerPrefs::Encrypt("flag")),
                    fmt::join(std::vector<int>(config.prefsKey.begin(), config.prefsKey.end()), ""));
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    char plain[16] = {};
    // A failed read gives a null pointer, which EXPECT_STREQ reports as a mismatch.
    EXPECT_STREQ(std::fgets(plain, sizeof plain, output.get()), "True");
}

TEST_F(CoreServices, ADamagedEncryptedEntryReadsAsAbsent) {
    // AAAA is valid Base64 but decodes to three bytes, less than one AES block of 16.
    for (const char* stored : {"not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        preferences.SetString(QZSecurePlayerPrefs::Encrypt("count"), stored);
        EXPECT_FALSE(QZSecurePlayerPrefs::HasKey("count")) << stored;
        EXPECT_EQ(QZSecurePlayerPrefs::GetInt("count"), 0);
    }
    // This entry decrypts properly but holds no number, so it reads as 0 too.
    QZSecurePlayerPrefs::SetString("count", "twelve");
    EXPECT_EQ(QZSecurePlayerPrefs::GetInt("count"), 0);
}

}  // namespace
}  // namespace brivolt
