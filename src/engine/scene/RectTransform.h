#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// Makes its object a widget: a rectangle placed within its parent's, with y up.
///
/// The anchors are shares of the parent's rectangle. The size is the span between them plus the size
/// delta, and the anchored position leads from the anchors to the pivot, where the object's origin is.
/// Moving the object changes the anchored position, and the other way round.
///
/// In data: `anchor` (sets both) or `anchorMin` and `anchorMax`, `pivot`, `position`, `size`.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Places the lower left and upper right corners relative to their anchors.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

    Vec2 Size() const { return _rect.Size(); }
    /// Sets the size delta that gives this size with the anchors as they are.
    void SetSize(Vec2 size);

    /// In the object's own space.
    const Rect& LocalRect() const { return _rect; }

    /// From the lower left, clockwise.
    std::array<Vec2, 4> WorldCorners() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Works the rectangle out anew from the fields and the parent's rectangle.
    void Refresh();

private:
    friend class SceneObject;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void FollowLocalPosition();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    Rect _rect;
};

}  // namespace brivolt
