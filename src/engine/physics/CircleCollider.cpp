/*
 * Gives the collision shape a circle as a single point, its centre, with a radius around it.
 */
#include "engine/physics/CircleCollider.h"

#include <array>

#include "engine/scene/Fields.h"

namespace brivolt {

void CircleCollider::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("offset", _offset);
}

void CircleCollider::AddPieces(Shape& shape, const Affine& placement) const {
    shape.AddPiece(std::array{_offset.x, _offset.y}, _radius, placement);
}

}  // namespace brivolt
