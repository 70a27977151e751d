#pragma once

namespace brivolt {

/// Mixed into a component that follows touches. A touch belongs to the nearest object with such a component,
/// at or above the graphic that caught it, and stays with that object until it ends.
class PointerHandler {
public:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    /// The finger has come back onto the object, or slid off it.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    /// After OnPointerUp, when the finger was lifted on the object.
    virtual void OnPointerClick() {}

protected:
    ~PointerHandler() = default;
};

}  // namespace brivolt
