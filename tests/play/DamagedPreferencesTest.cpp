// Saved values come from a file that anything may have written: every preference the game reads, set to
// a value of the wrong type or at the end of its range, still gives a game that starts and plays.

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "platform/Cipher.h"
#include "platform/ConfigReader.h"
#include "platform/desktop/SystemInfo.h"
#include "play/PlayHelpers.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/Nodes.h"
#include "remote_assignment/VantroSettingsPathResolver.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

using Stored = std::variant<int, float, std::string>;

/// Every plain key that the game reads.
std::vector<std::string> PlainKeys() {
    using Keys = DataManager::Keys;
    // Keys are taken from the game's own constants where it has them, so that a renamed key is
    // still covered.
    std::vector<std::string> keys;
    for (const std::string_view key :
         {Keys::appVersion, Keys::runsCount, Keys::playsCount, Keys::currentLevel, Keys::currentScore,
          Keys::prevScore, Keys::musicMute, Keys::soundMute, Keys::vibroDisable, Keys::notificationsOn,
          Keys::gemsCount, Keys::suggestRateUs, Keys::rateUsActivated, Keys::suggestBaitChest,
          Keys::openedWeapons, Keys::lastDailyRewardDate, Keys::TutorialStage,
          LocalizationService::SelectedLocalePlayerPrefsKey, QZ::ActivationStore::kActivationCounterKey}) {
        keys.emplace_back(key);
    }
    // The keys below are built from the normalised id, so the raw one must not be passed to them.
    const std::string graph = QZ::NormalizeGraphId(VantroSettingsPathResolver::MainGraphId);
    // The keys written out as text have to be kept equal to those in the game by hand. If one
    // differs, its value is still saved here, but the game never meets it.
    keys.insert(keys.end(), {QZ::ActivationStore::GetGraphStorageKey(graph),
                             QZ::AssignmentStore::GetAssignmentStorageKey(graph), "VantroPluginLudra_Uid",
                             "VantroMonetizationAssignmentResolver_LastActiveActivationId",
                             "VantroMonetizationAssignmentResolver_LastActiveLevelIndex",
                             "VantroSettingsPathResolver_RootConfigOutputActivationId",
                             "Brivolt_VantroNetworkEnabled_1_2_7", "com.tarvenix.brivolt.notification"});
    // One key for each of three gems, for instance the prefix followed by "0:2" for the last.
    for (int gem = 0; gem < 3; ++gem) keys.push_back(fmt::format("{}0:{}", Keys::gemCollected, gem));
    return keys;
}

/// As the secure store writes it.
std::string SecureText(std::string_view text) {
    // Read once, at the first call. It has to be the key that the game itself uses, or the game
    // could not decrypt what is saved here.
    static const std::string key = ReadBuildConfig(SystemInfo::AssetsFolder() / "config.json").prefsKey;
    return Cipher::ToBase64(Cipher::Encrypt(text, key));
}

void Put(Preferences& saved, const std::string& key, const Stored& value) {
    // Each value goes through the setter of its own type, so a key that expects another type
    // really finds the wrong one. The branches are chosen at compile time because a text would not
    // compile as an argument of SetInt.
    std::visit(
        [&]<class T>(const T& stored) {
            if constexpr (std::is_same_v<T, int>) saved.SetInt(key, stored);
            if constexpr (std::is_same_v<T, float>) saved.SetFloat(key, stored);
            if constexpr (std::is_same_v<T, std::string>) saved.SetString(key, stored);
        },
        value);
}

/// Into every key at once. Of the secure keys, one gets it encrypted as a text and the other as it is.
void SaveEverywhere(Preferences& saved, const Stored& value) {
    for (const std::string& key : PlainKeys()) Put(saved, key, value);
    // Encryption takes text, so a number is written out first: -1 becomes "-1".
    const std::string text = std::visit(
        []<class T>(const T& stored) {
            if constexpr (std::is_same_v<T, std::string>) {
                return stored;
            } else {
                return fmt::to_string(stored);
            }
        },
        value);
    // The names of secure keys are encrypted too. This value decrypts well and is odd only
    // afterwards, while the next one is no proper cipher text at all, so between them they try the
    // steps after decryption and decryption itself.
    saved.SetString(SecureText("pelm.tm.kdt"), SecureText(text));
    Put(saved, SecureText("first_start_done"), value);
}

// A value with a name for the test, which GoogleTest limits to letters, digits and underscores.
struct Damage {
    const char* name;
    Stored value;
};

// GoogleTest finds this function by its name and prints the parameter with it. Without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPreferences : public testing::TestWithParam<Damage> {};

/// As a player would: by the popup's close button where it has one, else by the back key.
void ClosePopups(Game& game) {
    // Closing one popup may bring up another, hence the loop. The limit keeps a popup that will
    // not close from hanging the test.
    for (int tries = 0; tries < 5 && !game.Look().popups.empty(); ++tries) {
        if (game.FindButton("btnClosePressed")) {
            game.DoubleTap("btnClosePressed");
        } else {
            game.Back();
        }
        // Gives the popup time to go, so that the next round does not see the same one.
        game.RunFor(1);
    }
}

/// Start, a throw, the back key, a win, and the next launch.
void PlayALittle(Game& game) {
    // There are few explicit expectations in this run. It fails when the game crashes or when a
    // helper cannot do its step, for instance because a button never appears.
    RunUntilScreenSettles(game);
    ClosePopups(game);
    game.StartLevel();
    game.Throw({0.3f, 1});
    game.RunFor(1);
    game.Back();
    game.RunFor(1);
    // The back key during play may open a popup, which would be in the way of winning.
    ClosePopups(game);
    WinLevel(game);
    game.RunFor(2);

    // The second start reads what the first one made of the damaged values and wrote back, which
    // can differ from what was put there.
    game.Restart();
    RunUntilScreenSettles(game);
    ClosePopups(game);
    game.StartLevel();
}

TEST_P(DamagedPreferences, LeaveAGameThatStartsThrowsGoesBackAndWins) {
    Game game({.saved = [](Preferences& saved) { SaveEverywhere(saved, GetParam().value); }});
    PlayALittle(game);
}

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr float kHuge = std::numeric_limits<float>::max();
// Breaks off in the middle of a record, so it is not JSON at all.
constexpr const char* kBrokenRecords = R"({"records":[{"nodeName":"a","seed":)";
// This is valid JSON, but the fields hold a list, an object, reals beyond a float, and a text
// where other types would be usual. It gets past the parser and tries the code that reads the
// fields.
constexpr const char* kOddRecords = R"({"records":[{"activationId":[],"nodeName":{},"seed":1e300,)"
                                    R"("variantIndex":-1e300,"uid":"-9223372036854775808",)"
                                    R"("parentActivationIds":"x"}]})";

// The texts aim at different readers: "NaN" at those of reals, twenty nines at those of integers,
// being more than 64 bits hold, and the number list at those that split at commas, with an empty
// item, a word and both ends of int among usable numbers.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, DamagedPreferences,
    testing::Values(
        Damage{"LeastInteger", kLeast}, Damage{"MinusOne", -1}, Damage{"One", 1},
        Damage{"MostInteger", kMost}, Damage{"HugeReal", kHuge}, Damage{"NegativeHugeReal", -kHuge},
        Damage{"Infinity", std::numeric_limits<float>::infinity()},
        Damage{"NotANumber", std::numeric_limits<float>::quiet_NaN()}, Damage{"Word", std::string("banana")},
        Damage{"Empty", std::string()}, Damage{"NaNText", std::string("NaN")},
        Damage{"BigNumberText", std::string("99999999999999999999")},
        Damage{"NumberList", std::string("11,-1,2147483647,12,-2147483648,,x")},
        Damage{"BrokenRecords", std::string(kBrokenRecords)}, Damage{"OddRecords", std::string(kOddRecords)},
        Damage{"LongText", std::string(200'000, '9')}),
    [](const auto& info) { return std::string(info.param.name); });

// The remote settings come from the configuration, and a real service might send anything.
class DamagedRemoteSettings : public testing::TestWithParam<const char*> {};

TEST_P(DamagedRemoteSettings, LeaveAGameThatStartsThrowsGoesBackAndWins) {
    // The value is put in for all keys at once, so a failure tells which value did it, but not
    // which key.
    constexpr const char* kKeys[] = {"dm.PassLevelsReward",
                                     "dm.BulletsCost",
                                     "dm.FreeBulletsChance",
                                     "dm.SkipLevelCost",
                                     "dm.FreeGemsBaitAfter",
                                     "dm.FreeGemsCount",
                                     "dm.RateUsAfterLevel",
                                     "dm.SubscriptionGems",
                                     "dm.LinkPrivacy",
                                     "ads.PreloadRewardedVideo",
                                     "ads.RewardedFreeCoinsCooldown",
                                     "BUILD"};
    std::vector<std::string> members;
    // The parameter goes in as raw JSON, which is why the texts among the values carry their own
    // quotes.
    for (const char* key : kKeys) members.push_back(fmt::format(R"("{}": {})", key, GetParam()));
    // Doubled braces stand for single ones in a format string, so this gives {"remoteSettings":
    // {"dm.BulletsCost": -1, ...}}.
    Game game({.config = fmt::format(R"({{"remoteSettings": {{{}}}}})", fmt::join(members, ", "))});
    PlayALittle(game);
}

// Every value is valid JSON, so the configuration as a whole still parses, and it is the reading
// of the single settings that is tried.
INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedRemoteSettings,
                         testing::Values("-2147483648", "-1", "0", "2147483647", "3.4e38", "-3.4e38", "1e300",
                                         "true", R"("banana")", R"("")", R"("5 -1 99999999999 x")",
                                         R"("NaN")", "null", "[1]", R"({"a": 1})"));

}  // namespace
}  // namespace brivolt
