/*
 * Turns anchors, pivot, anchored position and size delta into the object's local position and a
 * rectangle around its origin. The setters store their fields and end in Refresh, which passes a
 * changed rectangle on to the children and then to the running components. FollowLocalPosition
 * goes the other way, from the object's position back to the field.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _anchorMin);
    fields("anchor", _anchorMax);
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("position", _anchoredPosition);
    fields("size", _sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    _sizeDelta = upperRight - lowerLeft;
    // With anchors at 0 and 1, offsets of 10 and -10 give a size delta of -20 and, for a pivot of
    // 0.5, a position of 0.
    SetAnchoredPosition(lowerLeft + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 200 wide with anchors at 0 and 1, a size of 150 needs a delta of -50.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Affine& toWorld = Object().LocalToWorld();
    return {toWorld.Point(_rect.min), toWorld.Point({_rect.min.x, _rect.max.y}), toWorld.Point(_rect.max),
            toWorld.Point({_rect.max.x, _rect.min.y})};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& toWorld = Object().LocalToWorld();
    // A flat transform has no inverse, so it contains no point.
    return !toWorld.IsFlat() && _rect.Contains(toWorld.InversePoint(point));
}

void RectTransform::Refresh() {
    SceneObject& object = Object();
    const Vec3 position(AnchorPoint() + _anchoredPosition, object._position.z);
    if (std::exchange(object._position, position) != position) object.MarkMoved();

    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // A width of 100 with a pivot of 0.25 runs from -25 to 75, which keeps the pivot at the
    // origin.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this rectangle alone, so a mere move ends here.
    if (std::exchange(_rect, rect) == rect) return;

    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.Child(i).Rectangle()) child->Refresh();
    }
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (object.Components()[i]->IsRunning()) object.Components()[i]->OnRectChanged();
    }
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent && parent->Rectangle() ? parent->Rectangle()->_rect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::FollowLocalPosition() {
    _anchoredPosition = Vec2(Object().LocalPosition()) - AnchorPoint();
}

}  // namespace brivolt
