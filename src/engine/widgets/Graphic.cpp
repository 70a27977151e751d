/*
 * Holds what drawn widgets share: colour, touch testing, bounds and visibility. Touches arrive in
 * screen pixels and are converted by the canvas, whereas bounds and visibility work in world
 * space. Enabling or disabling a graphic only marks the layout, leaving the rebuild to Canvases.
 */
#include "engine/widgets/Graphic.h"

#include "engine/math/Bounds.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Canvases.h"

namespace brivolt {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("catchesTouches", _catchesTouches);
}

bool Graphic::Catches(Vec2 screenPoint, const Canvas& canvas) const {
    if (!_catchesTouches || !Rectangle().ContainsWorldPoint(canvas.ScreenToCanvas(screenPoint))) return false;
    // The filter is asked only about points inside the rectangle; without one, the whole rectangle
    // catches.
    const auto* filter = Object().FindComponent<TouchFilter>();
    return !filter || filter->IsRaycastLocationValid(screenPoint, canvas);
}

RectTransform& Graphic::Rectangle() const {
    return Object().Rectangle() ? *Object().Rectangle() : Object().GetComponent<RectTransform>();
}

Rect Graphic::WorldBounds() const {
    return BoundsOf(Rectangle().WorldCorners());
}

bool Graphic::IsVisibleIn(const Rect& area) const {
    // A graphic with zero alpha, a flat transform or bounds outside the area is left out of
    // drawing.
    return _color.a > 0 && !Object().LocalToWorld().IsFlat() && Overlap(WorldBounds(), area);
}

void Graphic::OnEnable() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

void Graphic::OnDisable() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

}  // namespace brivolt
