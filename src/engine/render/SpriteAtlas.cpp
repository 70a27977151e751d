/*
 * Turns an index document and the QOI picture of the same name into one shared texture and a map
 * of sprites that all point at it. LoadResource builds the map with one ReadSprite call for each
 * member of the index; Find then looks a sprite up in the atlas that Resources hands out under a
 * fixed name. Sizes and slice borders are converted to world units while reading.
 */
#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace brivolt {
namespace {

Sprite ReadSprite(std::string_view path, const Data& data, const std::shared_ptr<const Texture>& texture) {
    const auto rect = data["rect"].As<Vec4>();
    const Vec2 texels = texture->size();
    const Vec4 slice = data["slice"].As<Vec4>() / kCanvasUnitsPerWorldUnit;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name; "effects/flash" becomes "flash".
    return {.name = std::string(path.substr(path.rfind('/') + 1)),
            .texture = texture,
            // The atlas's rows run from the top down.
            .uv = {Vec2(rect[0], rect[1] + rect[3]) / texels, Vec2(rect[0] + rect[2], rect[1]) / texels},
            .size = data["size"].As<Vec2>() / kCanvasUnitsPerWorldUnit,
            .pivot = data["pivot"].As<Vec2>(),
            .borders = {slice[0], slice[1], slice[2], slice[3]}};
}

}  // namespace

SpritePtr SpriteAtlas::Find(std::string_view name) {
    const auto& sprites = Resources::Require<SpriteAtlas>("sprites/atlas")._sprites;
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadResource(std::string_view name) {
    const std::optional<Document> index = Resources::ReadDocument(name);
    if (!index) return nullptr;
    const std::shared_ptr<const Texture> texture = Texture::FromFile(
        World::Current().Assets() / fmt::format("{}.qoi", name), index->Root()["size"].As<Vec2>());

    auto atlas = std::make_unique<SpriteAtlas>();
    index->Root()["sprites"].ForEachMember([&](std::string_view path, const Data& data) {
        atlas->_sprites.emplace(path, std::make_shared<Sprite>(ReadSprite(path, data, texture)));
    });
    return atlas;
}

}  // namespace brivolt
