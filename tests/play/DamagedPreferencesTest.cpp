// Saved values come from a file that anything may have written: every preference the game reads, set to
// a value of the wrong type or at the end of its range, still gives a game that starts and plays.

#include <algorithm>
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

/// Every key that the game reads. Those of the secure store are written as it writes them.
std::vector<std::string> PlainKeys() {
    using Keys = DataManager::Keys;
    const std::string graph = QZ::NormalizeGraphId(VantroSettingsPathResolver::MainGraphId);
    std::vector<std::string> keys{std::string(Keys::appVersion),
                                  std::string(Keys::runsCount),
                                  std::string(Keys::playsCount),
                                  std::string(Keys::currentLevel),
                                  std::string(Keys::currentScore),
                                  std::string(Keys::prevScore),
                                  std::string(Keys::musicMute),
                                  std::string(Keys::soundMute),
                                  std::string(Keys::vibroDisable),
                                  std::string(Keys::notificationsOn),
                                  std::string(Keys::gemsCount),
                                  std::string(Keys::suggestRateUs),
                                  std::string(Keys::rateUsActivated),
                                  std::string(Keys::suggestBaitChest),
                                  std::string(Keys::openedWeapons),
                                  std::string(Keys::lastDailyRewardDate),
                                  std::string(Keys::TutorialStage),
                                  std::string(LocalizationService::SelectedLocalePlayerPrefsKey),
                                  "VantroPluginLudra_Uid",
                                  std::string(QZ::ActivationStore::kActivationCounterKey),
                                  QZ::ActivationStore::GetGraphStorageKey(graph),
                                  QZ::AssignmentStore::GetAssignmentStorageKey(graph),
                                  "VantroMonetizationAssignmentResolver_LastActiveActivationId",
                                  "VantroMonetizationAssignmentResolver_LastActiveLevelIndex",
                                  "VantroSettingsPathResolver_RootConfigOutputActivationId",
                                  "Brivolt_VantroNetworkEnabled_1_2_7",
                                  "com.tarvenix.brivolt.notification"};
    for (int gem = 0; gem < 3; ++gem) keys.push_back(fmt::format("{}0:{}", Keys::gemCollected, gem));
    return keys;
}

std::string SecureText(std::string_view text) {
    static const std::string key = ReadBuildConfig(SystemInfo::AssetsFolder() / "config.json").prefsKey;
    return Cipher::ToBase64(Cipher::Encrypt(text, key));
}

void Put(Preferences& saved, const std::string& key, const Stored& value) {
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
    const std::string text = std::visit(
        []<class T>(const T& stored) {
            if constexpr (std::is_same_v<T, std::string>) {
                return stored;
            } else {
                return fmt::to_string(stored);
            }
        },
        value);
    saved.SetString(SecureText("pelm.tm.kdt"), SecureText(text));
    Put(saved, SecureText("first_start_done"), value);
}

struct Damage {
    const char* name;
    Stored value;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPreferences : public testing::TestWithParam<Damage> {};

/// As a player would: by the popup's own close button where it has one.
void ClosePopups(Game& game) {
    for (int tries = 0; tries < 5 && !game.Look().popups.empty(); ++tries) {
        const auto buttons = game.Look().buttons;
        const auto close = std::ranges::find_if(buttons, [](const Snapshot::Button& button) {
            return button.action.find("lose") != std::string::npos;
        });
        if (close != buttons.end()) {
            game.DoubleTap(close->action);
        } else {
            game.Back();
        }
        game.RunFor(1);
    }
}

TEST_P(DamagedPreferences, LeaveAGameThatStartsThrowsAndGoesBack) {
    Game game({.saved = [](Preferences& saved) { SaveEverywhere(saved, GetParam().value); }});
    RunUntilScreenSettles(game);
    ClosePopups(game);
    game.StartLevel();
    game.Throw({0.3f, 1});
    game.RunFor(1);
    game.Back();
    game.RunFor(1);
    ClosePopups(game);

    game.Restart();
    RunUntilScreenSettles(game);
    ClosePopups(game);
    game.StartLevel();
}

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr float kHuge = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    EveryKey, DamagedPreferences,
    testing::Values(
        Damage{"LeastInteger", kLeast}, Damage{"MinusOne", -1}, Damage{"MostInteger", kMost},
        Damage{"HugeReal", kHuge}, Damage{"NegativeHugeReal", -kHuge},
        Damage{"Infinity", std::numeric_limits<float>::infinity()},
        Damage{"NotANumber", std::numeric_limits<float>::quiet_NaN()}, Damage{"Word", std::string("banana")},
        Damage{"Empty", std::string()}, Damage{"NaNText", std::string("NaN")},
        Damage{"BigNumberText", std::string("99999999999999999999")},
        Damage{"NumberList", std::string("11,-1,2147483647,12,-2147483648,,x")},
        Damage{"BrokenRecords", std::string(R"({"records":[{"nodeName":"a","seed":)")},
        Damage{
            "OddRecords",
            std::string(
                R"({"records":[{"activationId":[],"nodeName":{},"seed":1e300,"variantIndex":-1e300,"uid":"-9223372036854775808","parentActivationIds":"x"}]})")},
        Damage{"LongText", std::string(200'000, '9')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brivolt
