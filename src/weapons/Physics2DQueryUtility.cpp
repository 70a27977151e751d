/*
 * Runs sweeps and circle overlaps into storage kept per world and returns views of it. A full
 * buffer may mean that some results did not fit, so the query is then repeated without a limit.
 */
#include "weapons/Physics2DQueryUtility.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/PerWorld.h"

namespace brivolt {
namespace {

template <class T>
struct Results {
    std::array<T, Physics2DQueryUtility::ResultsCapacity> buffer;
    std::vector<T> overflow;
};

}  // namespace

void Physics2DQueryUtility::StableSortByDistance(std::span<Hit> hits) {
    // By insertion: std::stable_sort would allocate.
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        // The hits before this one are already sorted, and upper_bound finds the place behind
        // those of equal distance, so ties keep their order. With distances 1, 3, 2 the 2 is
        // rotated in ahead of the 3.
        std::rotate(std::ranges::upper_bound(hits.begin(), hit, hit->distance, {}, &Hit::distance), hit,
                    hit + 1);
    }
}

std::span<const Hit> Physics2DQueryUtility::SortedHits(const Sweep& sweep, ContactFilter filter) {
    auto& [buffer, overflow] = PerWorld<Results<Hit>>();
    std::span<Hit> hits(buffer.data(), Physics::Cast(sweep, filter, buffer));
    // Storing the full result in overflow keeps it alive after the return; the span then views
    // that vector.
    if (hits.size() == buffer.size()) hits = overflow = Physics::CastAll(sweep, filter);
    StableSortByDistance(hits);
    return hits;
}

std::span<Collider* const> Physics2DQueryUtility::Overlapping(Vec2 center, float radius,
                                                              ContactFilter filter) {
    auto& [buffer, overflow] = PerWorld<Results<Collider*>>();
    std::span<Collider*> colliders(buffer.data(), Physics::OverlapCircle(center, radius, filter, buffer));
    if (colliders.size() == buffer.size())
        colliders = overflow = Physics::OverlapCircleAll(center, radius, filter);
    return colliders;
}

}  // namespace brivolt
