/*
 * Packs rasterised drawings into one texture and writes it out. Packing works in cells of the grid
 * and settles the corners and the height, which must be known before the texels are allocated and
 * the drawings pasted. Corners stay in the order of the drawings, so an index means the same in
 * both.
 */
#include "bake/sprites/Atlas.h"

#include <algorithm>

#define QOI_IMPLEMENTATION
#include <qoi.h>
#include <stb_rect_pack.h>

namespace brivolt::bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kMaxHeight = 4096;

// The game draws with the atlas at full, half and quarter size. Drawings start on a grid of one texel of the
// smallest, and have a margin of one such texel, so that no neighbour shows at any size.
constexpr int kGrid = 4;

// Rounds up to whole cells and adds one on either side: 10 texels take 3 + 2 = 5 cells.
glm::ivec2 CellsFor(const Drawing& drawing) {
    return (drawing.texels + kGrid - 1) / kGrid + 2;
}

}  // namespace

Atlas::Atlas(std::span<const Drawing> drawings) {
    Pack(drawings);
    _texels.assign(static_cast<std::size_t>(_size.x) * _size.y, Texel(0));
    for (std::size_t i = 0; i < drawings.size(); ++i) Paste(drawings[i], _corners[i]);
}

void Atlas::Write(const Path& file) const {
    const qoi_desc format{static_cast<unsigned>(_size.x), static_cast<unsigned>(_size.y), 4, QOI_SRGB};
    if (qoi_write(file.c_str(), _texels.data(), &format) == 0) throw ContentError(file, "cannot be written");
}

void Atlas::Pack(std::span<const Drawing> drawings) {
    std::vector<stbrp_rect> cells;
    for (const Drawing& drawing : drawings)
        cells.push_back({.w = CellsFor(drawing).x, .h = CellsFor(drawing).y});

    stbrp_context context;
    std::vector<stbrp_node> nodes(kWidth / kGrid);
    stbrp_init_target(&context, kWidth / kGrid, kMaxHeight / kGrid, nodes.data(),
                      static_cast<int>(nodes.size()));
    // The packer fills in positions and returns the rectangles in their given order. It yields 0
    // if one of them did not fit.
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) {
        const auto largest =
            std::ranges::max_element(drawings, {}, [](const Drawing& d) { return d.picture.size(); });
        throw ContentError(largest->file, "the atlas is full; slice this sprite or lower its data-density");
    }

    // Starting at one cell keeps the height above zero even without drawings.
    _size = {kWidth, kGrid};
    for (const stbrp_rect& cell : cells) {
        _corners.push_back(glm::ivec2(cell.x + 1, cell.y + 1) * kGrid);
        _size.y = std::max(_size.y, (cell.y + cell.h) * kGrid);
    }
}

void Atlas::Paste(const Drawing& drawing, glm::ivec2 corner) {
    // A clamped drawing also fills its margin with its nearest edge texels: at 10 wide, x runs
    // from -4 to 15, and 10 to 15 repeat column 9. Otherwise the margin stays transparent.
    const glm::ivec2 from(drawing.clamped ? -kGrid : 0);
    const glm::ivec2 to = drawing.clamped ? (CellsFor(drawing) - 1) * kGrid : drawing.texels;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const glm::ivec2 source = glm::clamp({x, y}, glm::ivec2(0), drawing.texels - 1);
            _texels[(corner.y + y) * _size.x + corner.x + x] =
                drawing.picture[source.y * drawing.texels.x + source.x];
        }
    }
}

}  // namespace brivolt::bake
