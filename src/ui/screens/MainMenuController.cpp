#include "ui/screens/MainMenuController.h"

#include "game/GameController.h"

namespace brivolt {

void MainMenuController::BtnPlayAnimationFinished() {}

}  // namespace brivolt
