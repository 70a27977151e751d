#pragma once

#include <span>
#include <vector>

#include "bake/sprites/Drawing.h"

namespace brivolt::bake {

/// Every drawing packed into one picture, no taller than it has to be.
class Atlas {
public:
    explicit Atlas(std::span<const Drawing> drawings);

    glm::ivec2 size() const { return _size; }

    /// The top left texel of the drawing with that index.
    glm::ivec2 CornerOf(std::size_t index) const { return _corners[index]; }

    /// As QOI, which the game reads several times sooner than PNG at every launch.
    void Write(const Path& file) const;

private:
    void Pack(std::span<const Drawing> drawings);
    void Paste(const Drawing& drawing, glm::ivec2 corner);

    glm::ivec2 _size{};
    std::vector<glm::ivec2> _corners;
    std::vector<Texel> _texels;
};

}  // namespace brivolt::bake
