#include "game/GameController.h"

#include "core/Log.h"
#include "ui/screens/BtnShopController.h"
#include "ui/screens/LoseMenuController.h"
#include "ui/screens/PassMenuController.h"

namespace brivolt {

void GameController::UpdateBtnShopState() {
    _btnShop->GetComponent<BtnShopController>().SetGameplayView(_gameState == GameState::Game);
}

void GameController::ProcessGameResults() {
    Log::Info("[GameOffers] ProcessGameResults");
    if (_gameState == GameState::Lose)
        _menuLose->GetComponent<LoseMenuController>().SetAnimateGemsBarToZero(true);
    if (_gameState == GameState::Pass) _menuPass->GetComponent<PassMenuController>().SetAnimateGemsBar(true);
}

}  // namespace brivolt
