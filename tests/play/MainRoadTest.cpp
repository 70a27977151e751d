
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "support/Game.h"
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
    EXPECT_EQ(game.Level(), 1);
    EXPECT_TRUE(game.Shows("Lv 2"));
}

TEST(MainRoad, LampsThatAllLightAgainDoNotCancelATransition) {
    Game game({.level = 12});
    game.StartLevel();
    GameController::Instance()->SetGameState(GameState::Lose, 0.5f);
    LevelController::OnEnergyPercentChanged.Raise(0, true);
    game.RunUntil([&] { return game.FindButton("BtnPlayPressed").has_value(); });
    EXPECT_EQ(game.State(), "Lose");
}

TEST(MainRoad, AMenusLampsPassNoLevel) {
    Game game({.level = 4});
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
