#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace brivolt {

/// Flat triangles. A mesh that is only a shape, and is never drawn, has no `uvs`.
struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> indices;

    Rect Bounds() const;
};

}  // namespace brivolt
