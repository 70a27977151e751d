/*
 * Moves a screen's shared controls in and out. ResetContent stops running animations and parks the
 * controls above the screen, AnimateContent drops them into their resting positions and grows the
 * play button, and HideContent sends them back. The show flags decide which controls take part. A
 * callback given to ResetContent is stored and runs from BtnPlayAnimationFinished, unless a
 * derived screen overrides that.
 */
#include "ui/screens/MenuController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/localization/LocalizationService.h"
#include "ui/screens/ProgressBarController.h"
#include "ui/screens/SlideIn.h"

namespace brivolt {
namespace {

using QZ::Animator2D;
using QZ::Easing;

constexpr float kParkedY = 350;  // above the top of the screen
constexpr Vec2 kDown{0, -1};

// Stops earlier animations first, so that none keeps moving the control after it is parked. Only y
// changes; x stays as it was.
void Park(RectTransform& control, bool shown) {
    Animator2D::Of(control)
        .StopAllAnimations()
        .SetPosition({control.AnchoredPosition().x, kParkedY})
        .Activate(shown);
}

}  // namespace

void MenuController::Describe(Fields& fields) {
    fields("showBtnPlay", showBtnPlay);
    fields("btnPlay", btnPlay);
    fields("lblBtnPlay", lblBtnPlay);
    fields("btnPlayText", btnPlayText);
    fields("showBtnSettings", showBtnSettings);
    fields("btnSettings", btnSettings);
    fields("btnSettingsPosition", btnSettingsPosition);
    fields("showProgressBar", showProgressBar);
    fields("animateProgressBar", animateProgressBar);
    fields("progressBar", progressBar);
    fields("progressBarPosition", progressBarPosition);
    fields("showBtnShop", showBtnShop);
    fields("btnShop", btnShop);
    fields("btnShopPosition", btnShopPosition);
    fields("showlevelLabel", _showlevelLabel);
    fields("levelLabel", _levelLabel);
    fields("levelLabelPosition", _levelLabelPosition);
    fields("levelLabelText", _levelLabelText);
    fields("bounds", bounds);
}

void MenuController::ResetContent(std::function<void()> animationFinished) {
    _animationFinished = std::move(animationFinished);
    // A virtual call, so a derived screen's own reset runs too. The callback stays stored until
    // this overload replaces it.
    ResetContent();
}

void MenuController::ResetContent() {
    // The settings, progress bar, shop and play handles are used here even when their show flag is
    // false, so every screen must bind them. The level label is the exception.
    Park(*btnSettings, showBtnSettings);

    Animator2D::Of(*progressBar)
        .StopAllAnimations()
        .SetPosition(progressBarPosition)
        .Activate(showProgressBar);
    // The bar drops in during the reset already, not in AnimateContent. Without animation it
    // simply stands at its resting position.
    if (showProgressBar && animateProgressBar) {
        Park(*progressBar, true);
        DropIn(*progressBar, progressBarPosition);
    }

    Park(*btnShop, showBtnShop);
    if (_levelLabel) Park(*_levelLabel, _showlevelLabel);
    Animator2D::Of(*btnPlay).StopAllAnimations().SetScale(0).Activate(false);
    UpdateLocalizedText();
}

void MenuController::AnimateContent() {
    if (showBtnSettings) DropIn(*btnSettings, btnSettingsPosition);
    if (showBtnShop) DropIn(*btnShop, btnShopPosition);
    if (_showlevelLabel && _levelLabelText) {
        // Read again here, as the level number may have changed since the reset.
        UpdateLevelLabel();
        if (_levelLabel) DropIn(*_levelLabel, _levelLabelPosition);
    }
    if (showBtnPlay) {
        Animator2D::Of(*btnPlay)
            .Activate()
            .SetScale(0)
            .StartAnimation()
            .ScaleTo(1.05f, 0.2f, Easing::easeOut)
            .PerformAction([self = Handle(this)] {
                if (self) self->BtnPlayAnimationFinished();
            })
            .ScaleTo(1, 0.1f, Easing::easeIn);
    }
}

// Lifts out only the controls this screen shows. The progress bar is not moved.
void MenuController::HideContent() {
    if (showBtnSettings) LiftOut(*btnSettings, btnSettingsPosition);
    if (showBtnShop) LiftOut(*btnShop, btnShopPosition);
    if (_showlevelLabel && _levelLabel) LiftOut(*_levelLabel, _levelLabelPosition);
    if (showBtnPlay) {
        // Swells slightly before shrinking to 0, and is deactivated only after that.
        Animator2D::Of(*btnPlay)
            .StartAnimation()
            .ScaleTo(1.05f, 0.1f, Easing::easeOut)
            .ScaleTo(0, 0.2f, Easing::easeIn)
            .Deactivate();
    }
}

void MenuController::BtnPlayAnimationFinished() {
    if (_animationFinished) _animationFinished();
}

void MenuController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { UpdateLocalizedText(); });
    UpdateLocalizedText();
}

ProgressBarController& MenuController::Progress() const {
    return progressBar->Object().GetComponent<ProgressBarController>();
}

void MenuController::DropIn(const RectTransform& control, Vec2 restingPosition) const {
    // The overshoot is an offset: bounds of 20 gives (0, -20), so the control dips 20 below its
    // resting place.
    SlideIn(control, restingPosition, bounds * kDown, 0.1f);
}

void MenuController::LiftOut(const RectTransform& control, Vec2 restingPosition) const {
    // Dips first, then leaves: with a resting y of 100 and bounds of 20 it goes to 80, then up to
    // 350.
    Animator2D::Of(control)
        .StartAnimation()
        .MoveTo(restingPosition + bounds * kDown, 0.1f, Easing::easeOut)
        .MoveTo({restingPosition.x, kParkedY}, 0.2f, Easing::easeIn);
}

void MenuController::UpdateLocalizedText() {
    // Without a key, the label keeps the text it has.
    if (lblBtnPlay && !btnPlayText.empty()) lblBtnPlay->SetText(LocalizationService::Get(btnPlayText));
    UpdateLevelLabel();
}

void MenuController::UpdateLevelLabel() {
    // The null stands for a missing label or a missing DataManager; both leave the text alone.
    if (const DataManager* data = _levelLabelText ? DataManager::Instance() : nullptr) {
        _levelLabelText->SetText(LocalizationService::Get("level_short_value", data->currentLevelNumber()));
    }
}

}  // namespace brivolt
