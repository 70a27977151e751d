#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace brivolt {

class Data;

/// The meshes of a set of stroked lines. Any profile can be laid over one: a sprite that shows the stroke
/// from its centre line, on the left, to its rim.
class TubeShapes {
public:
    static std::unique_ptr<TubeShapes> LoadResource(std::string_view name);

    /// Reads `{tubes: levels/boat_Tubes, shape: 3, profile: tubes/rose}`. The sprite is named after its
    /// shape, so all the looks of one shape have the same name.
    static Sprite SpriteFrom(const Data& data);

private:
    std::vector<Mesh> _shapes;
};

}  // namespace brivolt
