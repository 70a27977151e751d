#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/Physics.h"

namespace brivolt {

/// The projectiles' queries. They share one buffer of each kind, so a result is good until the next query,
/// and allocate only when that buffer comes back full.
class Physics2DQueryUtility {
public:
    static constexpr int ResultsCapacity = 512;

    static constexpr ContactFilter CreateLayerMaskFilter(std::uint32_t layerMask) { return {layerMask}; }
    static void StableSortByDistance(std::span<Hit> hits);

    /// Nearest first.
    static std::span<const Hit> SortedHits(const Sweep& sweep, ContactFilter filter);
    static std::span<Collider* const> Overlapping(Vec2 center, float radius, ContactFilter filter);
};

}  // namespace brivolt
