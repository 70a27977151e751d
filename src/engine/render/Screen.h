#pragma once

#include "engine/math/Math.h"

namespace brivolt {

/// The picture that the player sees, without the bars around it. One for each world. Positions on it, those
/// of touches included, are counted from its bottom left corner in the units of `size`.
struct Screen {
    /// Its size in pixels at launch. A window that is resized only scales it.
    Vec2 size{540, 960};

    float Aspect() const { return size.x / size.y; }
};

}  // namespace brivolt
