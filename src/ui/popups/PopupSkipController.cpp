/*
 * Skips the level or turns the skip down. levelSkipped is set before Close, so code that runs on
 * closing can already see it. Both ways log their event last.
 */
#include "ui/popups/PopupSkipController.h"

#include "core/DataManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace brivolt {

void PopupSkipController::SkipAndClose(bool free) {
    DataManager::Instance()->levelSkipped = true;
    Close();
    LogGranted(AnalyticsKeys::skip_pressed, free);
}

void PopupSkipController::btnClosePressed() {
    Close();
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::skip_rejected);
}

}  // namespace brivolt
