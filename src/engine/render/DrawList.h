#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"

namespace brivolt {

class Material;
class Texture;
struct Mesh;
struct Sprite;

/// The triangles of one picture, back to front, gathered into as few draw calls as their order allows.
/// Colours are premultiplied on the way in, so sprites that add light share a call with those that cover.
/// Textures and materials must live until the list has been drawn.
class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< -1 to 1 across the picture, y up
        Vec2 uv;
        std::uint32_t color;  ///< premultiplied, red in the lowest byte
    };

    struct Batch {
        const Texture* texture;    ///< none: a plain colour
        const Material* material;  ///< none: the texture times the colour
        Rect view;                 ///< for the material's shader
        std::uint32_t firstIndex;
        std::uint32_t indexCount;

        /// Changes with the texture, its picture, the material or any of its properties.
        std::size_t Fingerprint() const;
    };

    void Clear();

    /// The rectangle that fills the picture, in the units of what is added from now on.
    void SetView(const Rect& view);

    /// The material of what is added from now on; none for the ordinary one.
    void SetMaterial(const Material* material) { _material = material; }

    /// `uv.min` goes to `rect.min`. Without a texture, a rectangle of plain colour.
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& placement,
                 Color color);

    /// At its own size, its pivot at the placement's origin.
    void AddSprite(const Sprite& sprite, const Affine& placement, Color color);

    /// Stretched over `rect`. Its borders are drawn `borderScale` times their size in world units, and
    /// shrink where the rectangle is too small for them.
    void AddSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Affine& placement,
                   Color color);

    /// `colors` has one entry, or one for each vertex.
    void AddMesh(const Texture* texture, const Mesh& mesh, const Affine& placement,
                 std::span<const Color> colors);

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::span<const Batch> batches() const { return _batches; }

private:
    /// Adds triangles over the vertices that are added next.
    void AddIndices(const Texture* texture, std::span<const std::uint16_t> indices);

    Rect _view{{-1, -1}, {1, 1}};
    Affine _viewToPicture;
    const Material* _material = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace brivolt
