/*
 * Holds the streak bar's state and the arithmetic that maps wins to a fill and a marker position.
 * ShowStreak puts the bar at one count and aims it at another; a derived screen then calls
 * StepFill once a frame until it returns true. ResetContent brings back a bar that an earlier
 * reward has shrunk and fixes the level's progress.
 */
#include "ui/screens/ResultMenuController.h"

#include "animation/Animator2D.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "game/GameController.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ProgressBarController.h"

namespace brivolt {

void ResultMenuController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("gemsBarProgress", _gemsBarProgress);
    fields("gemsBarProgressImage", _gemsBarProgressImage);
    fields("gemsBarCircleTransform", _gemsBarCircleTransform);
}

void ResultMenuController::ResetContent() {
    MenuController::ResetContent();
    // Stopping comes before the scale, or a shrink still running would go on changing it.
    QZ::Animator2D::Of(*_gemsBarProgress).Activate().StopAllAnimations().SetScale(1);
    Progress().SetAutoCheckEnergy(false);
    Progress().UpdateFillAmount(GameController::Instance()->levelProgress);
}

float ResultMenuController::FillFor(int wins) {
    if (wins <= 0) return 0;
    // One win fills 0.06, nine fill 0.06 + 8 * 0.091 = 0.788, and the tenth closes the rest.
    return wins >= kStreakLength ? 1 : 0.06f + static_cast<float>(wins - 1) * 0.091f;
}

Vec2 ResultMenuController::MarkerPositionFor(int wins) {
    // One win lies at 22 and ten at 22 + 9 * 64 = 598. Zero would give -42, but ShowStreak hides
    // the marker then.
    return {22 + (std::min(wins, kStreakLength) - 1) * 64, 0};
}

bool ResultMenuController::IsCovered() {
    return AdsManager::Instance()->isFullScreenAdsShowing() || GameController::Instance()->popupVisible();
}

void ResultMenuController::ShowStreak(int wins, int targetWins) {
    _gemsBarFillAmount = FillFor(wins);
    _gemsBarFillAmountTarget = FillFor(targetWins);
    _gemsBarProgressImage->SetFillAmount(_gemsBarFillAmount);
    _gemsBarCircleTransform->Object().SetActive(wins > 0);
    _gemsBarCircleTransform->SetAnchoredPosition(MarkerPositionFor(wins));
}

bool ResultMenuController::StepFill() {
    const bool reached = std::abs(_gemsBarFillAmount - _gemsBarFillAmountTarget) < 0.005f;
    _gemsBarFillAmount =
        reached ? _gemsBarFillAmountTarget : Lerp(_gemsBarFillAmount, _gemsBarFillAmountTarget, 0.1f);
    _gemsBarProgressImage->SetFillAmount(_gemsBarFillAmount);
    // This holds for the last step too, so the caller has to show the marker again.
    _gemsBarCircleTransform->Object().SetActive(false);
    return reached;
}

}  // namespace brivolt
