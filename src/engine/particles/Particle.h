#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace brivolt {

/// One particle, in world units, degrees and seconds.
struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float rotation = 0;
    float angularVelocity = 0;
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
    /// Its own for life, and never 0.
    std::uint32_t randomSeed = 1;
    Color startColor;

    /// True for every n-th particle or so, and always for the same ones.
    bool IsOneIn(int n) const { return n > 0 && randomSeed % static_cast<std::uint32_t>(n) == 0; }

    /// From 0 at its birth to 1 at its end.
    float Age() const { return startLifetime > 0 ? Clamp01(1 - remainingLifetime / startLifetime) : 1; }
};

}  // namespace brivolt
