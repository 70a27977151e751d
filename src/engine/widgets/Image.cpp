/*
 * Draws a rectangle as a plain colour, a stretched sprite or a sliced one, filled from the left by
 * the fill amount.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace brivolt {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("fillAmount", _fillAmount);
}

void Image::Draw(DrawList& list) const {
    if (_fillAmount <= 0) return;
    const Affine& placement = Object().LocalToWorld();
    Rect rect = Rectangle().LocalRect();
    // Only the right edge moves: a rectangle from 0 to 200 filled to 0.25 ends at 50.
    rect.max.x = Lerp(rect.min.x, rect.max.x, _fillAmount);

    list.SetMaterial(_material.get());
    if (!_sprite) {
        list.AddQuad(nullptr, rect, {{0, 0}, {_fillAmount, 1}}, placement, color());
    } else if (_sprite->borders.left + _sprite->borders.bottom <= 0) {
        // The picture is cut by the same share as the rectangle, so a partial fill crops it
        // instead of squeezing it.
        const Rect uv{_sprite->uv.min, _sprite->UvAt({_fillAmount, 1})};
        list.AddQuad(_sprite->texture.get(), rect, uv, placement, color());
    } else {
        // A bar that is nearly empty dwindles to a dot, which stays inside the round end of its track.
        const Vec2 inset(0, _fillAmount < 1 ? std::max(rect.Size().y - rect.Size().x, 0.0f) / 2 : 0);
        // At 8 wide and 20 tall the inset is 6 at top and bottom, which leaves 8 by 8.
        list.AddSliced(*_sprite, {rect.min + inset, rect.max - inset}, kCanvasUnitsPerWorldUnit, placement,
                       color());
    }
}

}  // namespace brivolt
