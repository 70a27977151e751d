/*
 * Builds placements from position, angle and scale, and maps points back through them.
 */
#include "engine/math/Affine.h"

namespace brivolt {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : DirectionAt(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
}

Vec2 Affine::InversePoint(Vec2 point) const {
    if (IsFlat()) return {};
    const Vec2 offset = point - origin;
    // Cramer's rule for the two axes; the flat case above keeps the determinant away from zero.
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) /
           Determinant();
}

}  // namespace brivolt
