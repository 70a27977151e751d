/*
 * Reads an outline from scene data as flat lists of numbers, checks their length, and hands the
 * pieces and capsules to the shape being built.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/scene/Fields.h"

namespace brivolt {

template <>
struct FieldType<PolygonCollider::Piece> {
    static void Read(PolygonCollider::Piece& piece, const Data& data) {
        // Six numbers make three corners; seven would leave an x without its y.
        if (data.Size() < 6 || data.Size() % 2 != 0)
            data.Fail("must be the x and y of three corners or more");
        FieldType<std::vector<float>>::Read(piece.coordinates, data);
    }
};

template <>
struct FieldType<PolygonCollider::Capsule> {
    static void Read(PolygonCollider::Capsule& capsule, const Data& data) {
        if (data.Size() != 5) data.Fail("must be the x and y of both ends, then the radius");
        for (std::size_t i = 0; i < capsule.ends.size(); ++i) data[i].Read(capsule.ends[i]);
        data[4].Read(capsule.radius);
    }
};

void PolygonCollider::Describe(Fields& fields) {
    fields("pieces", _pieces);
    fields("capsules", _capsules);
}

void PolygonCollider::AddPieces(Shape& shape, const Affine& placement) const {
    // Polygons get radius 0 and so keep sharp corners, while a capsule's four numbers make two
    // corners that its radius rounds.
    for (const Piece& piece : _pieces) shape.AddPiece(piece.coordinates, 0, placement);
    for (const Capsule& capsule : _capsules) shape.AddPiece(capsule.ends, capsule.radius, placement);
}

}  // namespace brivolt
