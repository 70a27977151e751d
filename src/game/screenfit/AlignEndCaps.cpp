/*
 * Re-places both caps each late update from the current sprite sizes, so a stretch made earlier in
 * the frame is followed at once.
 */
#include "game/screenfit/AlignEndCaps.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void AlignEndCaps::Describe(Fields& fields) {
    fields("middle", _middle);
    fields("topCap", _topCap);
    fields("bottomCap", _bottomCap);
}

void AlignEndCaps::LateUpdate(float) {
    if (!_middle || !_topCap || !_bottomCap) return;
    const float height = _middle->size().y;
    // Centre distance is half of both heights: a middle of 10 and a cap of 2 give y = 6, so the
    // edges meet.
    _topCap->Object().SetLocalPosition({0, (height + _topCap->size().y) / 2, 0});
    _bottomCap->Object().SetLocalPosition({0, -(height + _bottomCap->size().y) / 2, 0});
}

}  // namespace brivolt
