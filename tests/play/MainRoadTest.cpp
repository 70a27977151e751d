/*
 * Follows a player through the game's main course: starting levels, throwing, winning, losing, and
 * coming back after a restart. Each test builds a game from saved progress or changed assets,
 * drives it by steps and throws, and reads the outcome from the screen, the game's state or the
 * preferences. Some tests raise an event or break lamps directly to reach moments that throws
 * would hardly hit.
 */
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/aiming/GooLineController.h"
#include "game/levels/LevelController.h"
#include "support/Game.h"
#include "support/UseLoadout.h"
#include "support/WinByAimingAtLamps.h"

namespace brivolt {
namespace {

TEST(MainRoad, ANewPlayerWinsTheFirstLevelAndComesBackToTheSecond) {
    Game game;
    game.RunUntilState("Logo");
    game.StartLevel();
    EXPECT_TRUE(game.Shows("Lv 1"));

    WinByAimingAtLamps(game);
    EXPECT_EQ(game.State(), "Pass");
    game.RunUntil([&] { return game.Shows("Level 2"); });
    EXPECT_EQ(game.Look().streak, 1);

    game.Restart();
    game.StartLevel();
    // Levels count from zero inside and from one on the screen, so level 1 is shown as "Lv 2".
    EXPECT_EQ(game.Level(), 1);
    EXPECT_TRUE(game.Shows("Lv 2"));
}

TEST(MainRoad, TheHelpHandShowsAtOnceOnTheFirstLevelOnlyAndLeavesForGoodAfterAThrow) {
    for (const int level : {0, 5}) {
        SCOPED_TRACE(level);
        Game game({.level = level});
        game.StartLevel();
        const SceneObject& hand = *Scene::Root().Find("HelpHand");
        game.Step();
        EXPECT_EQ(hand.IsActive(), level == 0);
        // On level 5 the hand is still hidden after the first step and has to come up by itself
        // within this limit, so that the throw below has something to dismiss.
        game.RunUntil([&] { return hand.IsActive(); }, 6);

        game.Throw({0, 1});
        game.RunFor(1);
        EXPECT_FALSE(hand.IsActive());
        game.RunFor(10);
        EXPECT_FALSE(hand.IsActive());
    }
}

// A list with only blank lines counts as missing. In the last case the saved level 1, counted from
// zero, picks the second line, which the message calls level 2.
TEST(MainRoad, ABrokenLevelsListStopsTheGameWithTheProgressAsItWas) {
    const struct {
        std::optional<std::string> list;
        const char* reason;
    } cases[] = {
        {std::nullopt, "levels/levelsList: is missing"},
        {"\n\n", "levels/levelsList: is missing"},
        {"levels/heart\nlevels/absent\n", "level 2 is levels/absent"},
    };
    for (const auto& [list, reason] : cases) {
        SCOPED_TRACE(reason);
        Game game({.level = 1, .gems = 7, .streak = 1, .changedAssets = {{"levels/levelsList.txt", list}}});
        EXPECT_THAT([&] { game.StartLevel(); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));

        using Keys = DataManager::Keys;
        // Read after the failed start: the progress is unchanged, and no play was counted.
        const Preferences& saved = Service<Preferences>();
        EXPECT_EQ(saved.GetInt(Keys::currentLevel), 1);
        EXPECT_EQ(saved.GetInt(Keys::gemsCount), 7);
        EXPECT_EQ(saved.GetInt(Keys::currentScore), 1);
        EXPECT_FALSE(saved.HasKey(Keys::playsCount));
    }
}

// Level 40 lies past a list of 13 names, and only the last three may come back. A seed of 7, for
// instance, would give 7 % 3 = 1, "cat".
TEST(MainRoad, PastTheEndOfTheListLevelsComeBackByTheirSeed) {
    const auto played = [](const std::string& list, int level) {
        Game game({.level = level, .changedAssets = {{"levels/levelsList.txt", list}}});
        game.StartLevel();
        const GameController& controller = *GameController::Instance();
        return std::pair(controller.levelController()->Object().Name(),
                         controller.activeVantroNode()->Assignment.Seed);
    };
    std::string list;
    for (int line = 0; line < 10; ++line) list += "levels/heart\n";
    const std::array<std::string, 3> reused = {"owl", "cat", "fish"};
    for (const std::string& name : reused) list += "levels/" + name + "\n";

    const auto [name, seed] = played(list, 40);
    EXPECT_EQ(name, reused[seed % reused.size()]);
    EXPECT_EQ(played("levels/heart\nlevels/owl\nlevels/cat\n", 7).first, "cat");
}

TEST(MainRoad, LampsThatAllLightAgainNeitherBringTheLineBackNorCancelATransition) {
    Game game({.level = 12});
    UseLoadout(12, {{WeaponType::Shuriken, 1}});
    game.StartLevel();
    game.Throw({1, 0.5f});
    game.RunFor(0.5f);
    // Raised by hand, as if all lamps were lit again, while the only shot is already spent. The
    // aiming line must stay away.
    LevelController::OnEnergyPercentChanged.Raise(0, true);
    game.RunFor(0.5f);
    EXPECT_FALSE(GameController::Instance()->gooLineController().IsRunning());

    GameController::Instance()->SetGameState(GameState::Lose, 0.5f);
    // The change to Lose is still waiting out its delay here, and the same event must not call it
    // off.
    LevelController::OnEnergyPercentChanged.Raise(0, true);
    game.RunUntil([&] { return game.FindButton("BtnPlayPressed").has_value(); });
    EXPECT_EQ(game.State(), "Lose");
}

TEST(MainRoad, AMenusLampsPassNoLevel) {
    Game game({.level = 4});
    // The controller and its level may not exist yet in the first steps, so both are tested before
    // the lamps are touched.
    game.RunUntil(
        [&] { return GameController::Instance() && GameController::Instance()->levelController(); });
    game.RunFor(3);
    for (const auto& lamp : GameController::Instance()->levelController()->lampControllers())
        lamp->BreakLamp();
    game.RunFor(2);
    EXPECT_EQ(game.State(), "Logo");
    EXPECT_EQ(game.Level(), 4);
}

TEST(MainRoad, VibrationStaysOffAfterARestart) {
    Game game({.saved = [](Preferences& saved) { saved.SetInt(DataManager::Keys::vibroDisable, 1); }});
    game.StartLevel();
    game.Throw({0, 1});
    game.RunFor(2);
    EXPECT_EQ(game.driver().haptics().Count(HapticPreset::LightImpact), 0);
}

}  // namespace
}  // namespace brivolt
