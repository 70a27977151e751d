/*
 * Steps a lamp through a repeating pattern of lit and dark frames, and lets it be switched on only
 * in a lit one.
 */
#include "game/levels/LampAnimatedController.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void LampAnimatedController::Describe(Fields& fields) {
    fields("activeInFrame", _activeInFrame);
}

void LampAnimatedController::IncreaseFrame() {
    if (_activeInFrame.empty()) return;
    _frameIndex = (_frameIndex + 1) % _activeInFrame.size();
    const bool lit = IsLitIn(_frameIndex);
    // The frame has already moved on, but the lamp changes only from the opposite state. A lamp
    // that is neither On nor Off is left alone.
    if (lampState() != (lit ? LampState::Off : LampState::On)) return;
    if (!lit) StopAllRoutines();
    SetLampState(lit ? LampState::On : LampState::Off);
    Toggle(lit);
}

void LampAnimatedController::SwithOn(bool animated) {
    if (IsLitIn(_frameIndex)) LampController::SwithOn(animated);
}

}  // namespace brivolt
