/*
 * Describes a picture on the CPU side and counts its changes, so that whoever holds a copy can
 * compare revisions. Only coverage textures hold pixels here; a file texture keeps just its path.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "platform/Assert.h"

namespace brivolt {

Texture::Texture(Kind kind, PixelSize size) : _kind(kind) {
    Reset(size);
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, PixelSize size) {
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<Texture> texture(new Texture(Kind::File, size));
    texture->_file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::Coverage(PixelSize size) {
    return std::shared_ptr<Texture>(new Texture(Kind::Coverage, size));
}

std::shared_ptr<Texture> Texture::Target(PixelSize size) {
    return std::shared_ptr<Texture>(new Texture(Kind::Target, size));
}

void Texture::Write(PixelSize corner, PixelSize size, const std::uint8_t* rows, int stride) {
    BRIVOLT_ASSERT(_kind == Kind::Coverage && corner.x >= 0 && corner.y >= 0);
    BRIVOLT_ASSERT(corner.x + size.x <= _size.x && corner.y + size.y <= _size.y);
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        // Rows are stored without padding: in a texture 8 wide, pixel (3, 2) is at 2 * 8 + 3 = 19.
        std::copy_n(rows + row * stride, size.x, _pixels.begin() + (corner.y + row) * _size.x + corner.x);
    }
    ++_revision;
}

void Texture::Reset(PixelSize size) {
    _size = size;
    if (_kind == Kind::Coverage) _pixels.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    ++_revision;
}

}  // namespace brivolt
