#pragma once

#include "engine/math/Math.h"

namespace brivolt {

class SceneObject;

/// Mixed into a component that has a say in how large its object should be. A negative answer leaves the
/// question to the object's other elements; among those that answer, the highest priority holds.
class LayoutElement {
public:
    static constexpr float kNotControlled = -1;

    virtual float MinWidth() const { return kNotControlled; }
    virtual float PreferredWidth() const { return kNotControlled; }
    /// Its weight when a row has room to spare.
    virtual float FlexibleWidth() const { return kNotControlled; }
    virtual float MinHeight() const { return kNotControlled; }
    /// At the width that the object has by then.
    virtual float PreferredHeight() const { return kNotControlled; }
    /// Above 0, it takes the whole height of its row.
    virtual float FlexibleHeight() const { return kNotControlled; }
    virtual int LayoutPriority() const { return 0; }

    /// Called before the widths, and the heights, are asked for; children first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

protected:
    ~LayoutElement() = default;
};

enum Axis { kHorizontal, kVertical };

/// Mixed into a component that sizes or places its object or that object's children.
class LayoutController {
public:
    virtual void SetLayout(Axis axis) = 0;

protected:
    ~LayoutController() = default;
};

/// What an object's elements ask for along one axis. An object without any keeps the size it has.
struct LayoutWish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    static LayoutWish Of(const SceneObject& object, Axis axis);
};

/// Lays out the object and all below it at once: all widths, then all heights.
void RebuildLayout(const SceneObject& object);

}  // namespace brivolt
