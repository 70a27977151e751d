#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/physics/Sweep.h"

namespace brivolt {

class Collider;

/// Which colliders a query sees: those on a layer whose bit is set.
struct ContactFilter {
    std::uint32_t layerMask = ~0u;
};

/// The collider is good until the end of the frame.
struct Hit : Contact {
    Collider* collider = nullptr;
};

/// Queries see the scene as it is at the call and report a collider once, however many pieces it has.
/// Results are in the order the colliders were enabled. The forms that fill a buffer allocate nothing, stop
/// when it is full and return how much they filled.
namespace Physics {

std::optional<Hit> CastNearest(const Sweep& sweep, ContactFilter filter);
int Cast(const Sweep& sweep, ContactFilter filter, std::span<Hit> hits);
std::vector<Hit> CastAll(const Sweep& sweep, ContactFilter filter);

int OverlapCircle(Vec2 center, float radius, ContactFilter filter, std::span<Collider*> colliders);
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, ContactFilter filter);

}  // namespace Physics
}  // namespace brivolt
