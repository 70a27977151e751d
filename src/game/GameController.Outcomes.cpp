// How a level ends.

#include "game/GameController.h"

#include "core/DataManager.h"
#include "core/Log.h"
#include "core/RSettings.h"
#include "game/aiming/GooLineController.h"
#include "services/analytics/AnalyticsManager.h"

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

}  // namespace brivolt
