/*
 * Shows a translated phrase in a bubble that grows, waits and shrinks away. Show stores the state,
 * writes the text and queues the bubble's whole life on the animator, ending in Hide; a touch can
 * call Hide earlier. When the locale changes, the text is looked up again for the stored state, or
 * the bubble goes at once if the new language is English.
 */
#include "ui/localization/LocalizBubbleController.h"

#include "animation/Animator2D.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Text.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

std::string_view KeyOf(LocalizBubbleState state) {
    switch (state) {
        case LocalizBubbleState::Brivolt: return "bubble_brivolt";
        case LocalizBubbleState::FightOn: return "bubble_fight_on";
        case LocalizBubbleState::BadLuck: return "bubble_bad_luck";
        case LocalizBubbleState::TryAgain: return "bubble_try_again";
        case LocalizBubbleState::WellDone: return "bubble_well_done";
        case LocalizBubbleState::TopNotch: return "bubble_top_notch";
        case LocalizBubbleState::GoodJob: return "bubble_good_job";
        default: return "";
    }
}

}  // namespace

void LocalizBubbleController::Describe(Fields& fields) {
    fields("text", _text);
    fields("animator", _animator);
}

void LocalizBubbleController::Show(LocalizBubbleState state) {
    _state = state;
    if (state == LocalizBubbleState::Undefined || IsEnglish()) {
        HideImmediately();
        return;
    }
    Object().SetActive(true);
    RefreshText();
    // Show may interrupt a shrinking bubble. With the flag still set, the next Hide would return
    // early and the bubble would stay.
    _isHiding = false;
    if (!_animator) return;
    _animator->StopAllAnimations()
        .SetScale(0)
        .StartAnimation()
        .ScaleTo(1, kAnimationDuration, QZ::Easing::easeOut)
        .Delay(kVisibleDuration)
        .PerformAction([this] { Hide(); });
}

void LocalizBubbleController::Hide() {
    // Without the flag, a second touch would start the shrinking over again.
    if (!Object().IsActive() || _isHiding) return;
    if (!_animator) {
        HideImmediately();
        return;
    }
    _isHiding = true;
    // This also drops the rest of the sequence queued by Show, with its pending call of Hide.
    _animator->StopAllAnimations()
        .StartAnimation()
        .ScaleTo(0, kAnimationDuration, QZ::Easing::easeIn)
        .Deactivate();
}

void LocalizBubbleController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { IsEnglish() ? HideImmediately() : RefreshText(); });
}

void LocalizBubbleController::Update(float /*dt*/) {
    if (PerWorld<Input>().touchBegan()) Hide();
}

bool LocalizBubbleController::IsEnglish() {
    const Locale* locale = PerWorld<Localization>().selectedLocale();
    // Having no selected locale counts as English. The whole code is compared, so "EN" matches and
    // a code with a region does not.
    return !locale || EqualsIgnoringAsciiCase(locale->code, kEnglishLocaleCode);
}

void LocalizBubbleController::RefreshText() {
    if (!_text) return;
    _text->SetText(LocalizationService::Get(KeyOf(_state)));
    // The new text may have another width, so the layout is worked out again.
    RebuildLayout(Object());
}

void LocalizBubbleController::HideImmediately() {
    if (_animator) {
        _animator->StopAllAnimations().SetScale(0);
    } else {
        Object().SetLocalScale(0);
    }
    Object().SetActive(false);
}

}  // namespace brivolt
