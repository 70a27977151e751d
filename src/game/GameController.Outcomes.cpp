// How a level ends:
//
//   every lamp out -> passed, at any moment
//   no shots left -> offer to continue -> declined: offer to skip -> declined: lost

#include "game/GameController.h"

#include <utility>

#include <fmt/format.h>

#include "core/DataManager.h"
#include "core/Log.h"
#include "core/RSettings.h"
#include "game/aiming/GooLineController.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/PopupContinueController.h"
#include "ui/popups/PopupSkipController.h"
#include "weapons/WeaponOffer.h"

namespace brivolt {
namespace {

constexpr int kWinsPerReward = 10;

}  // namespace

void GameController::PassLevel() {
    // A level that is over may still go dark under a stray projectile, and a menu's lamps call this too.
    if (!_levelOpen) return;
    Log::Info("PassLevel");

    DataManager& data = *DataManager::Instance();
    _levelPassed = true;
    data.levelNotContinued = false;
    data.levelSkipped = false;
    WithdrawOffers();
    ReportLevelEnd();
    data.SetCurrentLevel(Successor(data.currentLevel()));

    data.SetCurrentScore(Successor(data.currentScore()));
    if (data.currentScore() >= kWinsPerReward) {
        data.IncreaseGemsCountBy(RSettings::GetAmount("dm.PassLevelsReward"), false);
        data.SetCurrentScore(0);
    }

    levelProgress = 1;
    _gooLineController->Disable();
    SetGameState(GameState::Pass, 1);
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::level_finished);
}

// A fuse or a battery can put the last lamp out while the player is being asked to pay.
void GameController::WithdrawOffers() {
    for (PopupController* popup : _popups) {
        if (popup->type() == PopupType::Continue || popup->type() == PopupType::Skip) popup->Close();
    }
}

void GameController::LoseLevelActions() {
    // A skipped level stays on the screen, out of shots, until the next one has its seed.
    if (!_levelOpen) return;
    Log::Info("LoseLevel");
    Log::Info(fmt::format("_energyPercent: {}", _energyPercent));
    ShowPopupContinue();
}

void GameController::ShowPopupContinue() {
    SceneObject* object = ShowPopup(PopupType::Continue);
    if (!object) return;
    const WeaponOffer offer = WeaponOffer::Draw();
    auto& popup = object->GetComponent<PopupContinueController>();
    popup.SetWeaponType(offer.weaponType);
    popup.SetBulletsCount(offer.bulletsCount);
    popup.SetGemsCost(offer.gemsCost);
}

void GameController::CheckIfCanShowSkip() {
    const bool declined = std::exchange(DataManager::Instance()->levelNotContinued, false);
    if (_levelPassed || !declined) return;
    levelProgress = _energyPercent;
    _gooLineController->Disable();
    ShowPopupSkip();
}

void GameController::ShowPopupSkip() {
    if (SceneObject* popup = ShowPopup(PopupType::Skip)) {
        popup->GetComponent<PopupSkipController>().SetGemsCost(RSettings::GetAmount("dm.SkipLevelCost"));
    }
}

void GameController::SkipLevel() {
    DataManager& data = *DataManager::Instance();
    data.levelSkipped = false;
    if (_levelPassed) return;

    _levelOpen = false;
    ReportLevelEnd();
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::level_finished);
    data.SetCurrentLevel(Successor(data.currentLevel()));
    StartNewGame();
}

void GameController::FinalLose() {
    if (_levelPassed) return;
    SetGameState(GameState::Lose, 0.5f);

    DataManager& data = *DataManager::Instance();
    data.SetPrevScore(data.currentScore());
    data.SetCurrentScore(0);
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::level_failed);
}

}  // namespace brivolt
