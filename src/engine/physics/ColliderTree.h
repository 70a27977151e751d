#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"

class b2DynamicTree;

namespace brivolt {

class Collider;

/// Finds the running colliders near a place. A collider that moves is placed again only when someone asks,
/// so a level that settles into view costs nothing.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);

    /// Those on the mask's layers that may reach into the area, oldest first. Valid until the next call.
    std::span<Collider* const> Near(const Rect& area, std::uint32_t layerMask);

private:
    void Place(Collider& collider);
    void Unplace(Collider& collider);

    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Collider*> _moved;
    std::vector<Collider*> _found;
    std::uint64_t _lastSerial = 0;
};

}  // namespace brivolt
