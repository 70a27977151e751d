#pragma once

#include "engine/math/Math.h"

namespace brivolt {

class QZScreenSafeArea {
public:
    /// The part of the screen that nothing covers, from (0, 0) to (1, 1). On this platform, all of it.
    static Rect GetScreenSafeRect() { return {Vec2(0), Vec2(1)}; }
};

}  // namespace brivolt
