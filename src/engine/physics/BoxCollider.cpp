/*
 * Gives the collision shape a rectangle as one piece of four corners.
 */
#include "engine/physics/BoxCollider.h"

#include <array>

#include "engine/scene/Fields.h"

namespace brivolt {

void BoxCollider::Describe(Fields& fields) {
    fields("size", _size);
    fields("offset", _offset);
}

void BoxCollider::AddPieces(Shape& shape, const Affine& placement) const {
    const Vec2 low = _offset - _size / 2.0f;
    const Vec2 high = _offset + _size / 2.0f;
    // Corners run counter-clockwise from the lower left for a positive size; CircleCollider passes
    // its radius where the 0 stands.
    shape.AddPiece(std::array{low.x, low.y, high.x, low.y, high.x, high.y, low.x, high.y}, 0, placement);
}

}  // namespace brivolt
