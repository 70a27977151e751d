/*
 * A sprite read from data is either built from a map or looked up by name, and an unknown name is
 * reported while null is accepted. FromMesh makes a sprite whose size and pivot follow from its
 * mesh.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/TubeShapes.h"
#include "engine/resources/Data.h"
#include "platform/Assert.h"

namespace brivolt {

Sprite Sprite::FromMesh(std::string name, const Sprite& base, Mesh mesh) {
    BRIVOLT_ASSERT(mesh.uvs.size() == mesh.vertices.size());
    // If `base` spans 0.5 to 1 in its texture, a mesh uv of 0.5 becomes 0.75.
    for (Vec2& uv : mesh.uvs) uv = base.UvAt(uv);
    const Rect bounds = mesh.Bounds();
    // The tiny minimum keeps a flat mesh from dividing by zero in the pivot. Bounds from -1 to 3
    // give size 4 and pivot 0.25, so the mesh's origin stays the pivot.
    const Vec2 size = glm::max(bounds.Size(), Vec2(1e-6f));
    return {.name = std::move(name),
            .texture = base.texture,
            .uv = base.uv,
            .size = size,
            .pivot = -bounds.min / size,
            .mesh = std::move(mesh)};
}

void FieldType<SpritePtr>::Read(SpritePtr& sprite, const Data& data) {
    if (data.IsMap()) {
        sprite = std::make_shared<Sprite>(TubeShapes::SpriteFrom(data));
        return;
    }
    sprite = data.IsNull() ? nullptr : SpriteAtlas::Find(data.Text());
    if (!sprite && !data.IsNull()) data.Fail(fmt::format("there is no sprite \"{}\"", data.Text()));
}

}  // namespace brivolt
