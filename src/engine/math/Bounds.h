#pragma once

#include <span>

#include "engine/math/Math.h"

namespace brivolt {

/// The smallest rectangle that holds all the points; an empty one at the origin for none.
inline Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

/// Touching is not enough.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace brivolt
