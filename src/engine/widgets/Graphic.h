#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

class Canvas;
class DrawList;

/// Mixed into a component to let some touches through the graphic of its object.
class TouchFilter {
public:
    /// False lets the touch through. Canvas::ScreenToCanvas turns the point into world space.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Canvas& canvas) const = 0;

protected:
    ~TouchFilter() = default;
};

/// A widget that is drawn in its rectangle: parents first, then children in sibling order.
///
/// In data: `color`, and `catchesTouches`, which is off unless said otherwise.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool catchesTouches() const { return _catchesTouches; }
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }
    bool Catches(Vec2 screenPoint, const Canvas& canvas) const;

    RectTransform& Rectangle() const;
    Rect WorldBounds() const;
    bool IsVisibleIn(const Rect& area) const;

    virtual bool IsText() const { return false; }
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
    bool _catchesTouches = false;
};

/// Visits the running graphics at and below `object` in the order they are drawn.
template <class Visitor>
void ForEachGraphic(const SceneObject& object, const Visitor& visit) {
    if (!object.IsActive()) return;
    if (auto* graphic = object.FindComponent<Graphic>(); graphic && graphic->IsRunning()) visit(*graphic);
    for (const auto& child : object.Children()) ForEachGraphic(*child, visit);
}

}  // namespace brivolt
