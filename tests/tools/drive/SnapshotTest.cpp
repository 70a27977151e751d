/*
 * Checks that a snapshot leaves out a popup whose object is gone, even while the controller still
 * holds it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameController.h"
#include "support/Game.h"
#include "ui/popups/PopupController.h"

namespace brivolt {
namespace {

using testing::ElementsAre;

TEST(DriverSnapshot, ListsOnlyThePopupsThatStillExist) {
    Game game;
    game.Press("ShowPopupSettings");
    game.RunUntilPopup("Settings");
    GameController& controller = *GameController::Instance();
    controller.ShowPopup(PopupType::Shop);
    game.Step();
    // The popup opened last comes first.
    EXPECT_THAT(game.Look().popups, ElementsAre("Shop", "Settings"));

    // Gone from the scene while the controller still lists it.
    controller.popups().back()->Object().Destroy();
    game.Step();
    // Makes sure the controller still lists both, without which the next check would prove
    // nothing.
    ASSERT_EQ(controller.popups().size(), 2u);
    EXPECT_THAT(game.Look().popups, ElementsAre("Shop"));
}

}  // namespace
}  // namespace brivolt
