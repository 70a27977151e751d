/*
 * Calls ProcessRewardGems in place of the callback that MenuController stores.
 */
#include "ui/screens/MainMenuController.h"

#include "game/GameController.h"

namespace brivolt {

void MainMenuController::BtnPlayAnimationFinished() {
    GameController::Instance()->ProcessRewardGems();
}

}  // namespace brivolt
