#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "bake/common/Bake.h"

namespace brivolt::bake {

using Texel = glm::u8vec4;

/// One SVG file: what its root element says and, once rasterised, its picture.
struct Drawing {
    Path file;
    std::size_t contentHash = 0;
    glm::vec2 size{};
    glm::vec2 pivot{};
    std::array<float, 4> slice{};
    bool additive = false;
    bool clamped = false;
    glm::ivec2 texels{};
    /// Premultiplied, top row first.
    std::vector<Texel> picture;
};

Drawing ReadDrawing(const Path& file);

/// Fills in the pictures, on every core. A drawing that has not changed is taken from `cache`.
void Rasterize(std::span<Drawing> drawings, const Path& cache);

}  // namespace brivolt::bake
