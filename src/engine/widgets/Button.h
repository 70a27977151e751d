#pragma once

#include "engine/scene/ActionRef.h"
#include "engine/widgets/PointerHandler.h"

namespace brivolt {

/// Runs its action when a touch begins and ends on it. The touch is caught by a graphic on the same object
/// or below it.
///
/// In data: `onClick`, `interactable`.
class Button final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override {
        fields("onClick", _onClick);
        fields("interactable", _interactable);
    }

    const ActionRef& onClick() const { return _onClick; }

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    void OnPointerClick() override {
        if (_interactable) _onClick.Invoke();
    }

    ActionRef _onClick;
    bool _interactable = true;
};

}  // namespace brivolt
