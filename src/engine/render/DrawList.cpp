/*
 * Quads, sprites and meshes all become entries in one vertex array and one index array, cut into
 * batches by texture and material. Placement and view are worked into the vertices as they are
 * added, so a later SetView leaves earlier triangles where they are. AddIndices must run before
 * its vertices are pushed, because it takes the current vertex count as their base. Plain sprites
 * go through AddQuad or AddMesh, and sliced ones become up to nine quads.
 */
#include "engine/render/DrawList.h"

#include <array>

#include "engine/render/Fingerprint.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace brivolt {
namespace {

// Red 1 at alpha 0.5 gives 127.5, stored as 128. Alpha is packed as a channel of value 1, so it is
// rounded like the others and no colour byte can exceed it.
std::uint32_t Premultiplied(Color color) {
    const float scale = Clamp01(color.a) * 255;
    const auto byte = [scale](float channel) {
        // A channel is never negative, so adding a half rounds it, and at less cost than lround.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint32_t>(Clamp01(channel) * scale + 0.5f);
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

/// Where one axis of a sliced sprite is cut: on the rectangle, and as shares of the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> share;
};

// The scale moves the cuts on the rectangle but not the shares of the picture. From 0 to 10 with
// borders 2 and 3, length 8 and scale 1, the cuts are 0, 2, 7, 10 and the shares 0, 0.25, 0.625,
// 1.
Cuts CutAxis(float from, float to, float low, float high, float length, float scale) {
    return {{from, from + low * scale, to - high * scale, to}, {0, low / length, 1 - high / length, 1}};
}

}  // namespace

// The vectors keep their capacity, so a list that is reused for picture after picture soon stops
// allocating. Spans taken from it earlier must not be read after this.
void DrawList::Clear() {
    SetView({{-1, -1}, {1, 1}});
    _material = nullptr;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

// A view from (0, 0) to (4, 2) gives a scale of (0.5, 1) and an offset of (-1, -1), which takes
// the corner (4, 2) to (1, 1). Neither side may be zero, as both are divisors.
void DrawList::SetView(const Rect& view) {
    _view = view;
    const Vec2 scale = 2.0f / view.Size();
    _viewToPicture = {{scale.x, 0}, {0, scale.y}, -view.Center() * scale};
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& placement,
                       Color color) {
    // The corners are pushed bottom left, bottom right, top left, top right. Both triangles share
    // the diagonal from 1 to 2 and turn the same way.
    static constexpr std::array<std::uint16_t, 6> kTriangles{0, 1, 2, 2, 1, 3};
    const std::uint32_t packed = Premultiplied(color);
    // Colours are scaled by alpha, so this happens exactly when alpha rounds to zero. Returning
    // before AddIndices leaves no empty batch behind.
    if (packed == 0) return;

    const Affine toPicture = _viewToPicture * placement;
    AddIndices(texture, kTriangles);
    _vertices.push_back({toPicture.Point(rect.min), uv.min, packed});
    _vertices.push_back({toPicture.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, packed});
    _vertices.push_back({toPicture.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, packed});
    _vertices.push_back({toPicture.Point(rect.max), uv.max, packed});
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, Color color) {
    if (sprite.mesh.indices.empty()) {
        AddQuad(sprite.texture.get(), sprite.Bounds(), sprite.uv, placement, color);
    } else {
        AddMesh(sprite.texture.get(), sprite.mesh, placement, {&color, 1});
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Affine& placement,
                         Color color) {
    const SliceBorders& borders = sprite.borders;
    const Vec2 margins{borders.left + borders.right, borders.bottom + borders.top};
    // Both axes shrink together, so that the end of a short bar stays round.
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 2 and 2 on a rectangle 3 wide bring a scale of 1 down to 0.75, so they meet
        // at 1.5. An axis without borders sets no limit and would divide by zero.
        if (margins[axis] > 0)
            borderScale = std::min(borderScale, std::max(rect.Size()[axis], 0.0f) / margins[axis]);
    }

    const Cuts x = CutAxis(rect.min.x, rect.max.x, borders.left, borders.right, sprite.size.x, borderScale);
    const Cuts y = CutAxis(rect.min.y, rect.max.y, borders.bottom, borders.top, sprite.size.y, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            // A border of zero makes two cuts equal. With no borders at all, only the middle cell
            // is left and the sprite costs a single quad.
            if (cell.min.x == cell.max.x || cell.min.y == cell.max.y) continue;
            const Rect uv{sprite.UvAt({x.share[column], y.share[row]}),
                          sprite.UvAt({x.share[column + 1], y.share[row + 1]})};
            AddQuad(sprite.texture.get(), cell, uv, placement, color);
        }
    }
}

void DrawList::AddMesh(const Texture* texture, const Mesh& mesh, const Affine& placement,
                       std::span<const Color> colors) {
    const bool oneColor = colors.size() == 1;
    const std::uint32_t packed = oneColor ? Premultiplied(colors.front()) : 0;
    // Only a single colour is tested for being invisible; with a colour for each vertex the mesh
    // is added whatever their alphas.
    if (mesh.indices.empty() || (oneColor && packed == 0)) return;

    const Affine toPicture = _viewToPicture * placement;
    AddIndices(texture, mesh.indices);
    // Vertices are copied whether or not an index uses them, since the indices count from the
    // first one. `uvs`, and `colors` unless it has one entry, must be at least as long as
    // `vertices`.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        _vertices.push_back(
            {toPicture.Point(mesh.vertices[i]), mesh.uvs[i], oneColor ? packed : Premultiplied(colors[i])});
    }
}

// A texture goes in as its address and its revision, so new contents at the same address still
// change the result. A missing texture adds two zeros, which keeps the sequence the same length.
std::size_t DrawList::Batch::Fingerprint() const {
    brivolt::Fingerprint print;
    const auto addTexture = [&print](const Texture* used) {
        print.Add(reinterpret_cast<std::uintptr_t>(used)).Add(used ? used->revision() : 0);
    };
    addTexture(texture);
    if (!material) return print.value();
    print.Add(reinterpret_cast<std::uintptr_t>(material));
    for (const Material::Property& property : material->properties()) {
        print.Add(property.value);
        addTexture(property.texture.get());
    }
    return print.value();
}

void DrawList::AddIndices(const Texture* texture, std::span<const std::uint16_t> indices) {
    // Only the last batch can grow, because joining an earlier one would break the back to front
    // order. Textures A, B, A therefore make three batches.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().material != _material) {
        _batches.push_back({texture, _material, _view, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    _batches.back().indexCount += indices.size();
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // With 8 vertices already in the list, a quad's indices 2, 1, 3 become 10, 9, 11. They are
    // widened to 32 bits, so the whole list may outgrow what 16 bits can count.
    for (const std::uint16_t index : indices) _indices.push_back(base + index);
}

}  // namespace brivolt
