/*
 * Keeps collider bounds in a Box2D tree and answers area queries from it. Adding or moving a
 * collider merely puts it on a waiting list; the next query brings the tree up to date from that
 * list, then searches. The flag and the proxy number stored in a collider mirror its place in the
 * list and the tree.
 */
#include "engine/physics/ColliderTree.h"

#include <utility>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {
namespace {

constexpr std::size_t kUsualMostColliders = 512;

b2AABB ToBox(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

struct Gatherer {
    const b2DynamicTree& tree;
    std::uint32_t layerMask;
    std::vector<Collider*>& found;

    bool QueryCallback(int32 proxy) {
        auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
        if (layerMask >> collider->Object().Layer() & 1) found.push_back(collider);
        return true;
    }
};

}  // namespace

ColliderTree::ColliderTree() : _tree(std::make_unique<b2DynamicTree>()) {
    _found.reserve(kUsualMostColliders);
}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    NoteMoved(collider);
}

void ColliderTree::Remove(Collider& collider) {
    // A collider still on the waiting list has to leave it, or the next query would put it back
    // into the tree.
    if (std::exchange(collider._awaitsPlacing, false)) std::erase(_moved, &collider);
    Unplace(collider);
}

void ColliderTree::NoteMoved(Collider& collider) {
    // The flag keeps a collider on the list once, however often it moves between queries.
    if (!std::exchange(collider._awaitsPlacing, true)) _moved.push_back(&collider);
}

std::span<Collider* const> ColliderTree::Near(const Rect& area, std::uint32_t layerMask) {
    for (Collider* collider : _moved) Place(*collider);
    _moved.clear();

    _found.clear();
    Gatherer gatherer{*_tree, layerMask, _found};
    _tree->Query(&gatherer, ToBox(area));
    // The tree reports in an order of its own; sorting by serial makes results repeatable.
    std::ranges::sort(_found, {}, &Collider::_serial);
    return _found;
}

void ColliderTree::Place(Collider& collider) {
    collider._awaitsPlacing = false;
    const Shape& shape = collider.WorldShape();
    const b2AABB box = ToBox(shape.bounds());
    // An empty outline, or bounds that are not finite, gives up its proxy until a later placing
    // finds it usable.
    if (shape.IsEmpty() || !box.IsValid()) {
        Unplace(collider);
    } else if (collider._proxy == b2_nullNode) {
        collider._proxy = _tree->CreateProxy(box, &collider);
    } else {
        _tree->MoveProxy(collider._proxy, box, {0, 0});
    }
}

void ColliderTree::Unplace(Collider& collider) {
    if (collider._proxy != b2_nullNode) _tree->DestroyProxy(std::exchange(collider._proxy, b2_nullNode));
}

}  // namespace brivolt
