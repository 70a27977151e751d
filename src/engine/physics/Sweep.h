#pragma once

#include "engine/math/Math.h"

namespace brivolt {

/// A circle, a point or a box that is moved in a straight line to see what it touches.
struct Sweep {
    /// Farther than any scene reaches: the length of a ray without limit.
    static constexpr float kUnlimited = 200;

    Vec2 origin{};
    Vec2 direction{};  // a unit vector, or zero to test the start alone
    float length = 0;
    float radius = 0;
    Vec2 halfWidth{};  // of a box: from its centre to the middle of two adjacent sides
    Vec2 halfHeight{};

    static Sweep Circle(Vec2 origin, float radius, Vec2 direction, float length) {
        return {origin, direction, length, radius};
    }
    static Sweep Ray(Vec2 origin, Vec2 direction, float length = kUnlimited) {
        return {origin, direction, length};
    }
    static Sweep Box(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float length) {
        return {origin,
                direction,
                length,
                0,
                Rotated({size.x / 2, 0}, degrees),
                Rotated({0, size.y / 2}, degrees)};
    }

    bool IsBox() const { return halfWidth != Vec2(0) || halfHeight != Vec2(0); }
    bool IsRay() const { return radius == 0 && !IsBox(); }

    /// Everything that the shape passes over.
    Rect Bounds() const {
        const Vec2 end = origin + direction * length;
        const Vec2 reach = glm::abs(halfWidth) + glm::abs(halfHeight) + radius;
        return {glm::min(origin, end) - reach, glm::max(origin, end) + reach};
    }
};

}  // namespace brivolt
