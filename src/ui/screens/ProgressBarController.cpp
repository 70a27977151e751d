/*
 * Turns a share from 0 to 1 into a percentage text and a bar fill. Level events and the direct
 * setters both go through Show, which changes the text at once and sets the target fill. Update
 * then eases the fill towards it, unless Show has already jumped there.
 */
#include "ui/screens/ProgressBarController.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/levels/LevelController.h"

namespace brivolt {
namespace {

// Until the level is done the fill stops short of the percentage, which has the rest of the bar.
constexpr float kReachWhileUnfinished = 0.775f;

}  // namespace

void ProgressBarController::Describe(Fields& fields) {
    fields("energyValueText", _energyValueText);
    fields("energyProgressImage", _energyProgressImage);
    fields("autoCheckEnergy", _autoCheckEnergy);
}

void ProgressBarController::OnEnable() {
    Listen(LevelController::OnEnergyPercentChanged, [this](float value, bool animated) {
        if (_autoCheckEnergy) Show(value, animated);
    });
}

void ProgressBarController::Update(float /*dt*/) {
    if (_fillAmount == _fillAmountTarget) return;
    const bool near = std::abs(_fillAmount - _fillAmountTarget) < 0.01f;
    // A fifth of the gap per frame would never quite arrive, so within 0.01 the fill snaps to the
    // target, and later frames return early.
    _fillAmount = near ? _fillAmountTarget : Lerp(_fillAmount, _fillAmountTarget, 0.2f);
    _energyProgressImage->SetFillAmount(_fillAmount);
}

void ProgressBarController::Show(float value, bool animated) {
    _energyValueText->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
    _energyValueText->SetColor(value == 1 ? kBlack : kWhite);
    // At 0.5 the text reads 50% while the fill aims for 0.3875; at 1 it goes to the full 1.
    _fillAmountTarget = value < 1 ? value * kReachWhileUnfinished : value;
    if (animated) return;
    _fillAmount = _fillAmountTarget;
    _energyProgressImage->SetFillAmount(_fillAmount);
}

}  // namespace brivolt
