#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace brivolt {

/// The sprites baked from assets/sprites. tools/bake/sprites explains their files.
class SpriteAtlas {
public:
    /// By its path below assets/sprites without the extension, "effects/flash". Null when there is none.
    static SpritePtr Find(std::string_view name);

    static std::unique_ptr<SpriteAtlas> LoadResource(std::string_view name);

private:
    std::map<std::string, SpritePtr, std::less<>> _sprites;
};

}  // namespace brivolt
