/*
 * Shows the lost streak and drains it frame by frame on request. ResetContent clears the request,
 * so SetAnimateGemsBarToZero has to come after it.
 */
#include "ui/screens/LoseMenuController.h"

#include "core/DataManager.h"

namespace brivolt {

void LoseMenuController::ResetContent() {
    ResultMenuController::ResetContent();
    _animateGemsBarToZero = false;

    DataManager& data = *DataManager::Instance();
    // Must come before SetPrevScore, which overwrites the old score.
    ShowStreak(data.prevScore(), 0);
    data.SetPrevScore(data.currentScore());
}

void LoseMenuController::Update(float /*dt*/) {
    // Nothing drains while the screen is covered; StepFill returning true ends it.
    if (_animateGemsBarToZero && !IsCovered() && StepFill()) _animateGemsBarToZero = false;
}

}  // namespace brivolt
