/*
 * Turns pointer events into a button's animation, sound and haptics, and its state into what can
 * be touched. Two flags work together: one says the finger is down, the other that the content is
 * shrunk, so sliding off and back on while pressed releases and shrinks it again.
 */
#include "ui/blocks/ButtonExt.h"

#include "animation/Animator2D.h"
#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/Haptics.h"

namespace brivolt {

void ButtonExt::Describe(Fields& fields) {
    fields("content", _content);
    fields("disabled", _disabled);
    fields("selected", _selected);
    fields("hapticEnabled", _hapticEnabled);
}

void ButtonExt::OnCreate() {
    // A state set before creation wins over the authored flags; between those, disabled wins over
    // selected.
    if (_state != ButtonState::Undefined) return;
    SetState(_disabled ? ButtonState::Disabled : _selected ? ButtonState::Selected : ButtonState::Normal);
}

void ButtonExt::SetState(ButtonState state) {
    _state = state;
    Highlight(false);

    const bool usable = state != ButtonState::Disabled;
    // The Image and the Button must both be on this object, while the content and its image may be
    // missing.
    Object().GetComponent<Image>().SetCatchesTouches(usable);
    Object().GetComponent<Button>().SetInteractable(usable);
    if (Image* image = _content ? _content->FindComponent<Image>() : nullptr) {
        image->SetColor(image->color().WithAlpha(usable ? 1 : 0.5f));
    }
}

void ButtonExt::OnPointerDown() {
    Highlight(true);
    _pressed = true;
    AudioSettings::PlayGameEffect(GameEffect::ButtonPress);
    if (_hapticEnabled && DataManager::Instance()->vibroOn())
        Service<Haptics>().Play(HapticPreset::LightImpact);
}

void ButtonExt::OnPointerUp() {
    Highlight(false);
    _pressed = false;
}

void ButtonExt::OnPointerEnter() {
    if (_pressed) Highlight(true);
}

void ButtonExt::OnPointerExit() {
    if (_pressed) Highlight(false);
}

void ButtonExt::Highlight(bool highlighted) {
    // The flag is updated even without content, and a repeated call does not restart the
    // animation.
    if (std::exchange(_highlighted, highlighted) == highlighted || !_content) return;
    QZ::Animation2DThread& thread = QZ::Animator2D::Of(*_content).StopAllAnimations().StartAnimation();
    if (highlighted) {
        thread.ScaleTo(0.95f, 0.1f);
    } else {
        // Overshoots to 1.05 before settling at 1, which makes the spring.
        thread.ScaleTo(1.05f, 0.1f).ScaleTo(1, 0.05f);
    }
}

}  // namespace brivolt
