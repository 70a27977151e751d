/*
 * A new name first gets an empty entry, then a texture of one pixel, and later calls in the same
 * world share it.
 */
#include "engine/render/RenderTargets.h"

#include "engine/scene/PerWorld.h"

namespace brivolt {

std::shared_ptr<Texture> RenderTargets::Named(std::string_view name) {
    std::shared_ptr<Texture>& texture = PerWorld<RenderTargets>()._textures[std::string(name)];
    if (!texture) texture = Texture::Target({1, 1});
    return texture;
}

}  // namespace brivolt
