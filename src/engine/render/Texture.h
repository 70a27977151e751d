#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace brivolt {

using PixelSize = glm::ivec2;

/// A picture that can be drawn with. It needs no graphics context: the renderer takes its own copy when it
/// first draws with it, and again after a change. Row 0 is at v = 0. Always owned by a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        File,      ///< premultiplied RGBA in a QOI file, which is not read until it is drawn
        Coverage,  ///< one byte a pixel, drawn as white of that opacity
        Target,    ///< what a camera drew
    };

    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, PixelSize size);
    static std::shared_ptr<Texture> Coverage(PixelSize size);
    static std::shared_ptr<Texture> Target(PixelSize size);

    Kind kind() const { return _kind; }
    PixelSize size() const { return _size; }
    const std::filesystem::path& file() const { return _file; }
    std::span<const std::uint8_t> pixels() const { return _pixels; }

    /// Goes up with every change of the picture.
    unsigned revision() const { return _revision; }

    /// Overwrites a rectangle of a coverage texture with rows that lie `stride` bytes apart.
    void Write(PixelSize corner, PixelSize size, const std::uint8_t* rows, int stride);

    /// Blanks the picture and gives it another size.
    void Reset(PixelSize size);

    /// Notes that a camera drew another picture into a target.
    void MarkRedrawn() { ++_revision; }

private:
    Texture(Kind kind, PixelSize size);

    Kind _kind;
    PixelSize _size{};
    std::filesystem::path _file;
    std::vector<std::uint8_t> _pixels;
    unsigned _revision = 0;
};

}  // namespace brivolt
