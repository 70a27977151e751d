#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace brivolt {

class Data;
template <class T>
struct FieldType;

/// Pictures are drawn in canvas units, of which the height of a 9:16 view (22.08 world units) holds 1920.
inline constexpr float kCanvasUnitsPerWorldUnit = 1920 / 22.08f;

/// The margins of a sliced sprite, which keep their size while its middle stretches.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A named region of a texture, drawn as a rectangle or over a mesh of its own. Lengths are world units.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// `min` is where the bottom left corner lies in the texture and `max` the top right one.
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size{1, 1};
    /// From (0, 0), bottom left, to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SliceBorders borders;
    /// Empty for a rectangle. Its vertices are relative to the pivot, its uvs those of the texture.
    Mesh mesh;

    /// `base` laid over a mesh whose uvs run from (0, 0), the bottom left of `base`, to (1, 1).
    static Sprite FromMesh(std::string name, const Sprite& base, Mesh mesh);

    /// What the sprite covers around its pivot when it is drawn at that size.
    Rect BoundsAt(Vec2 drawnSize) const { return {-pivot * drawnSize, (1.0f - pivot) * drawnSize}; }
    Rect Bounds() const { return BoundsAt(size); }

    /// The texture coordinates of a point given from (0, 0), bottom left, to (1, 1).
    Vec2 UvAt(Vec2 share) const { return uv.min + uv.Size() * share; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// In data a sprite is its name in the SpriteAtlas, null, or a map that TubeShapes reads.
template <>
struct FieldType<SpritePtr> {
    static void Read(SpritePtr& sprite, const Data& data);
};

}  // namespace brivolt
