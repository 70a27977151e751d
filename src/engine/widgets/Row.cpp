/*
 * Measures the members of a row and then places them around its centre. The horizontal calculation
 * stores totals in _width, which PlaceSideBySide uses to share out the room, so it has to run
 * first. Heights follow in a separate pass, with each member's wish asked for again. A change of
 * the row's own rectangle only marks the layout as dirty.
 */
#include "engine/widgets/Row.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvases.h"

namespace brivolt {
namespace {

template <class Visitor>
void ForEachMember(const SceneObject& row, Axis axis, const Visitor& visit) {
    for (const auto& child : row.Children()) {
        if (child->IsActive() && child->Rectangle()) visit(*child->Rectangle(), LayoutWish::Of(*child, axis));
    }
}

}  // namespace

void Row::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("padding", _padding);
}

void Row::CalculateLayoutInputHorizontal() {
    // Each member adds one spacing, one more than there are gaps, so the sum starts one short.
    // With padding 20, spacing 10 and three members, 30 + 3 * 10 gives 60: two margins and two
    // gaps.
    const float margins = 2 * _padding.x - _spacing;
    _width = {margins, margins, 0};
    ForEachMember(Object(), kHorizontal, [&](RectTransform&, const LayoutWish& wish) {
        _width.min += wish.min + _spacing;
        _width.preferred += wish.preferred + _spacing;
        _width.flexible += wish.flexible;
    });
}

void Row::CalculateLayoutInputVertical() {
    _height = 0;
    ForEachMember(Object(), kVertical, [&](RectTransform&, const LayoutWish& wish) {
        _height = std::max(_height, wish.preferred + 2 * _padding.y);
    });
}

void Row::SetLayout(Axis axis) {
    axis == kHorizontal ? PlaceSideBySide() : SetHeights();
}

void Row::OnRectChanged() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

void Row::PlaceSideBySide() {
    const float room = Object().GetComponent<RectTransform>().Size().x;
    const float give = _width.preferred - _width.min;
    // All members move the same share of the way from min to preferred: totals of 100 and 300 in a
    // room of 200 grant 0.5. When the totals are equal, 1 avoids a division by zero.
    const float granted = give > 0 ? Clamp01((room - _width.min) / give) : 1;
    const float spare = _width.flexible > 0 ? std::max(room - _width.preferred, 0.0f) : 0;

    // Measured from the middle of the row, to match the centred anchors set below. A total of 300
    // with padding 20 starts at -130.
    float left = _padding.x - (Lerp(_width.min, _width.preferred, granted) + spare) / 2;
    ForEachMember(Object(), kHorizontal, [&](RectTransform& member, const LayoutWish& wish) {
        const float extra = spare > 0 ? spare * wish.flexible / _width.flexible : 0;
        const Vec2 size(Lerp(wish.min, wish.preferred, granted) + extra, member.Size().y);
        member.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        member.SetSizeDelta(size);
        member.SetAnchoredPosition({left + size.x * member.Pivot().x, member.AnchoredPosition().y});
        left += size.x + _spacing;
    });
}

void Row::SetHeights() {
    const float room = Object().GetComponent<RectTransform>().Size().y - 2 * _padding.y;
    ForEachMember(Object(), kVertical, [&](RectTransform& member, const LayoutWish& wish) {
        const float height = wish.flexible > 0 ? room : std::min(wish.preferred, room);
        // The minimum is applied last, so it wins even when it is taller than the room.
        member.SetSizeDelta({member.SizeDelta().x, std::max(height, wish.min)});
    });
}

}  // namespace brivolt
