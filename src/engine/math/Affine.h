#pragma once

#include "engine/math/Math.h"

namespace brivolt {

/// A placement in the plane: where the unit axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Scaled to nothing on at least one axis, so that there is no way back.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-12f; }

    /// The point that lands on `point`; the origin when the placement is flat.
    Vec2 InversePoint(Vec2 point) const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace brivolt
