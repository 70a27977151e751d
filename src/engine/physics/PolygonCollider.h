#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"

namespace brivolt {

/// Any outline, as a union of convex pieces and of capsules, which suit a stroked path:
///
///     pieces: [[x, y, x, y, x, y, ...], ...]      # three corners or more, in either winding
///     capsules: [[x, y, x, y, radius], ...]
class PolygonCollider : public Collider {
public:
    struct Piece {
        std::vector<float> coordinates;
    };
    struct Capsule {
        std::array<float, 4> ends{};
        float radius = 0;
    };

    void Describe(Fields& fields) override;

    bool HasOutline() const { return !_pieces.empty() || !_capsules.empty(); }

private:
    void AddPieces(Shape& shape, const Affine& placement) const override;

    std::vector<Piece> _pieces;
    std::vector<Capsule> _capsules;
};

}  // namespace brivolt
