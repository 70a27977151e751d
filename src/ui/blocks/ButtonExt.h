#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerHandler.h"

namespace brivolt {

enum class ButtonState { Undefined = -1, Normal = 0, Selected = 1, Disabled = 2 };

/// How every button answers a finger: its content dips and springs back, with a click and a light tap.
class ButtonExt final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    ButtonState state() const { return _state; }
    /// A disabled button catches no touches, and its content is dimmed.
    void SetState(ButtonState state);

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void OnCreate() override;

    void Highlight(bool highlighted);

    Handle<SceneObject> _content;
    bool _disabled = false;
    bool _selected = false;
    bool _hapticEnabled = true;
    bool _highlighted = false;
    ButtonState _state = ButtonState::Undefined;
    bool _pressed = false;
};

}  // namespace brivolt
