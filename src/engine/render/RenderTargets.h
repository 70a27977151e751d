#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace brivolt {

/// The textures that cameras draw into, by the names under which materials read them.
class RenderTargets {
public:
    /// Made on first mention, whether by its camera, which gives it its size, or by a reader.
    static std::shared_ptr<Texture> Named(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace brivolt
