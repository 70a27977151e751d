// What the outside services are told in a whole game, and how the game fares without them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "services/ads/AdsManager.h"
#include "support/Game.h"
#include "support/WinByAimingAtLamps.h"

namespace brivolt {
namespace {

using testing::ElementsAre;

/// "service call name" for each line, with runs of the same one folded.
std::vector<std::string> Outline(const JournalEntries& journal) {
    // Each line is parsed on its own, so a malformed one throws and fails the test. An entry with
    // a "name" is shown by it, and one without falls back to its "call": service "ads" with call
    // "start" gives "ads start".
    std::vector<std::string> outline;
    for (const std::string& line : journal.lines()) {
        const auto entry = nlohmann::json::parse(line);
        std::string item = entry.value("service", "") + " " + entry.value("name", entry.value("call", ""));
        // Videos load in their own time.
        if (item == "ads loadRewarded" || item == "analytics.primary ad_reward_offer") continue;
        // Only the item just before is compared, so the same item shows again if another came
        // between. Skipped video lines never reach this point, so they can't split a run.
        if (outline.empty() || outline.back() != item) outline.push_back(std::move(item));
    }
    return outline;
}

// Plays one win, compares the whole outline in order, then restarts the same game to see which
// calls are made again and which are not.
TEST(Journal, TellsOfANewPlayersFirstWinInOrderAndOfTheFirstOpeningOnce) {
    Game game;
    game.StartLevel();
    WinByAimingAtLamps(game);
    ASSERT_EQ(game.State(), "Pass");

    EXPECT_THAT(Outline(game.Journal()), testing::ElementsAreArray({
                                             "analytics.secondary activate",
                                             "gameServices activate",
                                             "gameServices signIn",
                                             "notifications registerChannel",
                                             "notifications schedule",
                                             "ads start",
                                             "ads declareConsent",
                                             "social initialize",
                                             "analytics.primary checkDependencies",
                                             "attribution start",
                                             "java callStatic",
                                             "social activateApp",
                                             "analytics.primary fetchAppInstanceId",
                                             "analytics.primary game_session_start",
                                             "analytics.primary app_first_open",
                                             "analytics.secondary level_started",
                                             "analytics.primary level_started",
                                             "analytics.primary projectile_launched",
                                             "gameServices reportScore",
                                             "analytics.primary level_complete",
                                             "analytics.secondary level_finished",
                                         }));
    // The total must not start with a zero, so at least one throw was reported, while the numbers
    // themselves are strings in the JSON.
    EXPECT_THAT(
        game.Journal().Events("level_complete"),
        ElementsAre(testing::ContainsRegex(R"("level_number":"1","projectiles_used_total":"[1-9][0-9]*",)"
                                           R"("Ball_used":"1","Ball_leftover":)")));
    // The event's own JSON travels as a string inside the call, hence the literal backslashes in
    // the pattern.
    EXPECT_THAT(game.Journal().Calls("analytics.secondary", "reportEvent"),
                testing::Each(testing::HasSubstr(R"({\"level_id\":\"1\"})")));

    game.Restart();
    game.RunUntilState("Logo");
    game.RunFor(0.2f);
    // The journal goes on across the restart, so the counts below cover both runs: two sessions,
    // but still one first opening and one reported score.
    const JournalEntries journal = game.Journal();
    EXPECT_EQ(journal.Events("game_session_start").size(), 2u);
    EXPECT_EQ(journal.Events("app_first_open").size(), 1u);
    EXPECT_THAT(journal.Calls("gameServices", "reportScore"), ElementsAre(R"({"score":1})"));
    // The second run cancels before it schedules again, while the first had only scheduled.
    EXPECT_THAT(journal.Calls("notifications"),
                ElementsAre("registerChannel", "schedule", "registerChannel", "cancel", "schedule"));
    EXPECT_THAT(journal.Calls("analytics.secondary", "activate"),
                ElementsAre(R"({"firstActivationIsUpdate":false})", R"({"firstActivationIsUpdate":true})"));
}

// Puts a directory where the journal file belongs, so that opening it for writing fails, and then
// plays a whole level.
TEST(Journal, ThatCannotBeWrittenNeverDisturbsPlay) {
    Game game;
    // The file has to go first, because a directory can't be created over it. The restart then
    // makes the game begin with the directory in place.
    std::filesystem::remove(game.dataFolder() / "journal.jsonl");
    std::filesystem::create_directory(game.dataFolder() / "journal.jsonl");
    game.Restart();
    game.StartLevel();
    WinByAimingAtLamps(game);
    EXPECT_EQ(game.State(), "Pass");
    EXPECT_TRUE(std::filesystem::is_empty(game.dataFolder() / "journal.jsonl"));
}

// One way for a video request to turn out. The name is also the suffix of the test's name, and
// standIns is a JSON object that goes into the game's config.
struct Outage {
    const char* name;
    const char* standIns;
    bool starts;  // a video request puts the overlay up
};

// GoogleTest finds this overload by the argument's namespace, and PrintToStringParamName builds
// the test names from it. Names must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class AdsModeTest : public testing::TestWithParam<Outage> {};

TEST_P(AdsModeTest, LeavesTheGamePlayableWithItsSound) {
    // Doubled braces are literal ones for fmt, so "Fill" gives {"standIns": {"ads": "fill"}}.
    Game game({.level = 12, .config = fmt::format(R"({{"standIns": {}}})", GetParam().standIns)});
    game.StartLevel();
    std::string events;  // '<' for each start of a full-screen ad and '>' for each finish
    // The handlers write to locals by reference. Each subscription is declared after what it
    // writes to, and so is destroyed before it.
    const Subscription onStart = AdsManager::OnFullscreenAdStarted.Subscribe([&](AdsType) { events += '<'; });
    const Subscription onFinish = AdsManager::OnFullscreenAdFinish.Subscribe([&](AdsType) { events += '>'; });
    std::vector<bool> soundMutes;
    const Subscription onSound =
        DataManager::OnSoundMute.Subscribe([&](bool mute) { soundMutes.push_back(mute); });

    bool rewarded = false;
    const bool requested =
        AdsManager::Instance()->ShowRewardedVideo([&] { rewarded = true; }, RewardType::OfferButton);
    game.Step();
    EXPECT_FALSE(game.Look().playable) << "behind the overlay or the alert";
    game.RunUntil([] { return !AdsManager::Instance()->isFullScreenAdsShowing(); });

    EXPECT_EQ(requested, GetParam().starts);
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(rewarded, GetParam().name == std::string_view("Fill"));
    // The exact string demands one start followed by one finish, even for "NoFill" and "FailShow",
    // where the overlay goes up but no reward comes.
    EXPECT_EQ(events, requested ? "<>" : "");
    // Sound must be muted once and then restored, or not touched at all when no overlay went up.
    EXPECT_EQ(soundMutes, (requested ? std::vector{true, false} : std::vector<bool>{}));
    // Every outcome without a reward ends in an alert, which has to be dismissed before waiting
    // for play to go on.
    EXPECT_EQ(game.Look().alert.has_value(), !rewarded);
    if (!rewarded) game.Press("alertOk");
    game.RunUntilPlayable();
    EXPECT_FALSE(game.Look().alert);
}

INSTANTIATE_TEST_SUITE_P(, AdsModeTest,
                         testing::Values(Outage{"Fill", R"({"ads": "fill"})", true},
                                         Outage{"NoFill", R"({"ads": "no-fill"})", true},
                                         Outage{"FailShow", R"({"ads": "fail-show"})", true},
                                         Outage{"FailStart", R"({"ads": "fail-start"})", false},
                                         Outage{"Silent", R"({"ads": "silent"})", false},
                                         Outage{"NoNetwork", R"({"reachable": false})", false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brivolt
