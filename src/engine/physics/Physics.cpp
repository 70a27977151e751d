/*
 * Answers sweeps and circle overlaps in two steps: the world's collider tree proposes candidates
 * by bounds and layer, then the exact outline of each decides. Two templates do that walk, and the
 * public functions differ in what their callback keeps.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTree.h"
#include "engine/scene/PerWorld.h"

namespace brivolt::Physics {
namespace {

// The walk runs over the tree's own result buffer, so a report must not start another query.
template <class Report>
void ForEachHit(const Sweep& sweep, ContactFilter filter, Report report) {
    for (Collider* collider : PerWorld<ColliderTree>().Near(sweep.Bounds(), filter.layerMask)) {
        if (const std::optional<Contact> contact = collider->WorldShape().Cast(sweep))
            report(Hit{*contact, collider});
    }
}

template <class Report>
void ForEachOverlap(Vec2 center, float radius, ContactFilter filter, Report report) {
    // The tree is asked for the square around the circle. With radius 1, a small collider at
    // offset (0.9, 0.9) is proposed but lies about 1.27 away, so the exact test drops it.
    for (Collider* collider :
         PerWorld<ColliderTree>().Near({center - radius, center + radius}, filter.layerMask)) {
        if (collider->WorldShape().Overlaps(center, radius)) report(collider);
    }
}

template <class T>
auto Into(std::span<T> buffer, int& count) {
    // The count is held by reference because the caller returns it. With room for 2 and 3 results,
    // the third is dropped and the count stays 2.
    return [buffer, &count](const T& result) {
        if (count < std::ssize(buffer)) buffer[count++] = result;
    };
}

}  // namespace

std::optional<Hit> CastNearest(const Sweep& sweep, ContactFilter filter) {
    std::optional<Hit> nearest;
    ForEachHit(sweep, filter, [&](const Hit& hit) {
        // Strictly nearer, so of two hits at equal distance the collider enabled first wins.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

int Cast(const Sweep& sweep, ContactFilter filter, std::span<Hit> hits) {
    int count = 0;
    ForEachHit(sweep, filter, Into(hits, count));
    return count;
}

std::vector<Hit> CastAll(const Sweep& sweep, ContactFilter filter) {
    std::vector<Hit> hits;
    ForEachHit(sweep, filter, [&](const Hit& hit) { hits.push_back(hit); });
    return hits;
}

int OverlapCircle(Vec2 center, float radius, ContactFilter filter, std::span<Collider*> colliders) {
    int count = 0;
    ForEachOverlap(center, radius, filter, Into(colliders, count));
    return count;
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, ContactFilter filter) {
    std::vector<Collider*> colliders;
    ForEachOverlap(center, radius, filter, [&](Collider* collider) { colliders.push_back(collider); });
    return colliders;
}

}  // namespace brivolt::Physics
