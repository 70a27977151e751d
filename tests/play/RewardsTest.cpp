// The ways to gems, and their flight to the counter.

#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "play/PlayHelpers.h"
#include "ui/popups/PopupContanerController.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as the clock takes them: 24 * 60 * 60.
constexpr double kDay = 86400;

/// Everything that the counter shows in the next three seconds.
std::vector<std::string> WatchCounter(Game& game) {
    // Starts with the present text and adds one only when it differs from the last, so frames
    // without a change leave no trace. Call it before the gems land, or their first steps are
    // missed.
    std::vector<std::string> shown{GemCounter()};
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        if (GemCounter() != shown.back()) shown.push_back(GemCounter());
    }
    return shown;
}

// Passed to a Game as its saved hook, so that the chest is already due when the first win comes.
void MakeChestDue(Preferences& saved) {
    saved.SetInt(DataManager::Keys::suggestBaitChest, 1);
}

TEST(RewardPopup, GreetsANewPlayerAndPaysForTwoDaysAway) {
    Game game({.firstReward = true});
    game.RunUntilPopup("Reward");
    game.DoubleTap("btnClosePressed");
    game.Back();
    // The 20 gems land in five steps of 4. A double tap followed by the back key pays no more than
    // a single close.
    EXPECT_THAT(WatchCounter(game), ElementsAre("0", "4", "8", "12", "16", "20"));

    // Only full days count: 2.5 days give 2 * 20 = 40 gems, and with the 20 from before the
    // balance is 60.
    game.Restart(2.5 * kDay);
    game.RunUntilPopup("Reward");
    EXPECT_TRUE(game.Shows("Gems: 40"));
    // The balance is paid as the popup appears, while the counter still shows 20 and catches up in
    // steps of 8 after closing.
    EXPECT_EQ(game.Gems(), 60);
    game.RunFor(0.5f);
    game.Back();
    EXPECT_THAT(WatchCounter(game), ElementsAre("20", "28", "36", "44", "52", "60"));

    // No time passes in this restart, so nothing is due again.
    game.Restart();
    RunUntilScreenSettles(game);
    EXPECT_THAT(game.Look().popups, IsEmpty());
}

TEST(RewardPopup, StaysOwedWhileTheWalletCannotHoldIt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The first would wrap round to 2 gems.
    for (const auto& [gems, perDay] : {std::pair(0, 1'431'655'766), std::pair(kMost - 59, 20)}) {
        Game game({.gems = gems,
                   .config = fmt::format(R"({{"remoteSettings": {{"dm.SubscriptionGems": {}}}}})", perDay)});
        game.Restart(3 * kDay);
        RunUntilScreenSettles(game);
        EXPECT_THAT(game.Look().popups, IsEmpty());
        EXPECT_EQ(game.Gems(), gems);
        // The days are not used up by a reward that could not be paid.
        EXPECT_EQ(DataManager::Instance()->dailyRewardCount(), 3);
    }
}

TEST(RewardPopup, FallsDueWhenTheShopCloses) {
    Game game;
    game.Press("ShowPopupShop");
    // The day passes while the shop covers the menu, so the reward has to be noticed on closing
    // and not only at the start.
    game.driver().clock().Advance(kDay);
    game.Press("btnClosePressed");
    game.RunUntilPopup("Reward");
    EXPECT_EQ(game.Gems(), 20);
}

TEST(ResultScreen, HandsOutOneThingToAVisit) {
    Game game({.level = 12, .streak = 5, .saved = MakeChestDue});
    game.StartLevel();
    // Now all three are due together: the reward by the clock, the rating by the streak and the
    // chest by the saved flag. Each result screen may open one, and the others wait for the next
    // win.
    game.driver().clock().Advance(kDay);
    for (const char* popup : {"Reward", "RateUs", "FreeGems"}) {
        WinLevel(game);
        RunUntilScreenSettles(game);
        EXPECT_THAT(game.Look().popups, ElementsAre(popup));
        game.Back();
        game.RunFor(1);
        EXPECT_THAT(game.Look().popups, IsEmpty());
    }
    EXPECT_EQ(game.Gems(), 20) << "the back key leaves the chest unclaimed";
}

TEST(FreeChest, PaysOnceAndWithoutAVideo) {
    Game game({.level = 12, .saved = MakeChestDue});
    WinLevel(game);
    RunUntilScreenSettles(game);
    // Looked for after the screen has settled, so the button is absent and not merely late.
    EXPECT_FALSE(game.FindButton("btnClosePressed"));
    // One chest is worth 3 gems, so a second tap that counted would bring the counter to 6.
    game.DoubleTap("btnFreePressed");
    EXPECT_THAT(WatchCounter(game), ElementsAre("0", "1", "2", "3"));
    EXPECT_EQ(game.Gems(), 3);
}

TEST(WinStreak, EveryTenthWinFliesItsGemsToTheCounter) {
    Game game({.level = 12, .streak = 9, .config = R"({"remoteSettings": {"dm.PassLevelsReward": 7}})"});
    // The second time, the same icons have to be fetched back from the first flight.
    for (const int before : {0, 7}) {
        WinLevel(game);
        // The win from 9 to 10 pays and starts the streak again from 0.
        EXPECT_EQ(game.Look().streak, 0);
        RunUntilScreenSettles(game);
        const auto plus = [&](int gems) { return std::to_string(before + gems); };
        // Seven gems land in three steps of 3, 2 and 2. The second round therefore shows 7, 10, 12
        // and 14.
        EXPECT_THAT(WatchCounter(game), ElementsAre(plus(0), plus(3), plus(5), plus(7)));
        // Puts the streak back to one short of the reward for the next round.
        DataManager::Instance()->SetCurrentScore(9);
    }
}

TEST(Shop, PaysForAVideoAndThenRests) {
    Game game({.config = R"({"remoteSettings": {"ads.RewardedFreeCoinsCooldown": 60}})"});
    game.Press("ShowPopupShop");
    game.Press("btnFreePressed");
    // The balance rises before the flight lands, so the counter can still be watched from "0".
    game.RunUntil([&] { return game.Gems() == 3; });
    EXPECT_THAT(WatchCounter(game), ElementsAre("0", "1", "2", "3"));
    EXPECT_FALSE(game.FindButton("btnFreePressed"));

    game.Back();
    // Sits out the whole cooldown that the config sets to 60 seconds.
    game.RunFor(60);
    game.Press("ShowPopupShop");
    game.RunFor(0.5f);
    EXPECT_TRUE(game.FindButton("btnFreePressed"));
}

TEST(GemFlight, OverlappingFlightsLandOnTheCounterAndEndOnTheBalance) {
    Game game({.level = 12, .gems = 10});
    game.StartLevel();
    game.RunFor(1);
    DataManager& data = *DataManager::Instance();
    const SceneObject& container = GameController::Instance()->popupContainerController().Object();
    // The flights start 0.2 seconds apart and are all in the air before the first one lands. Each
    // gem is on the balance from the start, while the counter stays at 10.
    for (const Vec2 diamond : {Vec2(-4, 2), Vec2(3, -1), Vec2(0, 0)}) {
        data.IncreaseGemsCountBy(1, false);
        GameController::Instance()->GenerateGem(diamond);
        game.RunFor(0.2f);
    }
    EXPECT_EQ(GemCounter(), "10");

    game.RunUntil([&] { return GemCounter() == "11"; });
    EXPECT_LT(glm::distance(container.Child(0).Position(), Scene::Root().Find("BtnShop/Gem")->Position()), 1);
    // Spends gems between two landings. The balance is then 10 + 3 - 5 = 8, so the last landing
    // must show 8 and not go on counting to 13.
    data.IncreaseGemsCountBy(-5, false);
    EXPECT_THAT(WatchCounter(game), ElementsAre("11", "12", "8"));
    EXPECT_EQ(container.ChildCount(), 0);
}

}  // namespace
}  // namespace brivolt
