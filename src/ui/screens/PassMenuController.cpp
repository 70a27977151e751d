/*
 * Plays the streak bar on the win screen. ResetContent sets the bar one win behind and stores
 * where the marker will end; once SetAnimateGemsBar(true) is called, Update moves the fill until
 * StepFill reports arrival, then puts the marker back. If that win completed the streak, the gems
 * fly off and the bar shrinks away. The next ResetContent undoes both, so it has to run before the
 * bar is shown again.
 */
#include "ui/screens/PassMenuController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "core/RSettings.h"
#include "engine/scene/Fields.h"
#include "game/GameController.h"
#include "ui/popups/PopupContanerController.h"
#include "ui/screens/BtnShopController.h"

namespace brivolt {
namespace {

int StreakReward() {
    return RSettings::GetAmount("dm.PassLevelsReward");
}

}  // namespace

void PassMenuController::Describe(Fields& fields) {
    ResultMenuController::Describe(fields);
    fields("gemsBar", _gemsBar);
    fields("gems", gems);
    fields("gemsPositions", gemsPositions);
}

void PassMenuController::ResetContent() {
    ResultMenuController::ResetContent();
    _animateGemsBar = false;
    PutGemsBack();

    // The win that completes a streak has already set the score back to 0.
    const DataManager& data = *DataManager::Instance();
    // A score of 3 grows the bar from 2 to 3; a score of 0 is read as 10 and grows it from 9 to
    // 10.
    const int wins = data.currentScore() == 0 ? kStreakLength : data.currentScore();
    ShowStreak(wins - 1, wins);
    _gemsBarCircleTargetPosition = MarkerPositionFor(wins);

    // The reward is in the wallet, but it is the gems' flight that counts it up.
    if (wins == kStreakLength) {
        btnShop->Object().GetComponent<BtnShopController>().UpdateGemsValue(data.gemsCount() -
                                                                            StreakReward());
    }
}

void PassMenuController::Update(float /*dt*/) {
    // StepFill comes last because it moves the bar: while the animation is off or the screen is
    // covered, it is not called and the fill waits.
    if (!_animateGemsBar || IsCovered() || !StepFill()) return;

    _gemsBarCircleTransform->SetAnchoredPosition(_gemsBarCircleTargetPosition);
    _gemsBarCircleTransform->Object().SetActive(true);
    _animateGemsBar = false;
    if (DataManager::Instance()->currentScore() % kStreakLength == 0) HandOutReward();
}

// A flight leaves them in the popup container.
void PassMenuController::PutGemsBack() {
    for (std::size_t i = 0; i < std::min(gems.size(), gemsPositions.size()); ++i) {
        // The parent is changed first, since an anchored position is relative to the parent.
        gems[i]->SetParent(&_gemsBar->Object(), Keep::World);
        gems[i]->GetComponent<RectTransform>().SetAnchoredPosition(gemsPositions[i]);
        gems[i]->SetActive(true);
    }
}

void PassMenuController::HandOutReward() {
    GameController::Instance()->popupContainerController().AnimateGems(gems, StreakReward(), 0, false);
    QZ::Animator2D::Of(*_gemsBarProgress)
        .StartAnimation()
        .Delay(0.3f)
        .ScaleTo(1.2f, 0.1f, QZ::Easing::easeOut)
        .ScaleTo(0, 0.2f, QZ::Easing::easeIn)
        .Deactivate();
}

}  // namespace brivolt
