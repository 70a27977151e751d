#include "engine/widgets/Graphic.h"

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
    const auto* filter = Object().FindComponent<TouchFilter>();
    return !filter || filter->IsRaycastLocationValid(screenPoint, canvas);
}

RectTransform& Graphic::Rectangle() const {
    return Object().Rectangle() ? *Object().Rectangle() : Object().GetComponent<RectTransform>();
}

Rect Graphic::WorldBounds() const {
    const auto corners = Rectangle().WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool Graphic::IsVisibleIn(const Rect& area) const {
    if (_color.a <= 0 || Object().LocalToWorld().IsFlat()) return false;
    const Rect bounds = WorldBounds();
    return glm::all(glm::lessThan(bounds.min, area.max)) && glm::all(glm::lessThan(area.min, bounds.max));
}

void Graphic::OnEnable() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

void Graphic::OnDisable() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

}  // namespace brivolt
