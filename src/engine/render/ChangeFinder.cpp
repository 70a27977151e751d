/*
 * Each triangle is hashed from its batch's fingerprint and its three vertices, and that hash is
 * mixed into every column and row its bounding box touches. Strips that differ from those of the
 * previous call are then joined into one rectangle. The stored strips are replaced on each call,
 * so a finder has to follow one picture through its successive lists.
 */
#include "engine/render/ChangeFinder.h"

#include <bit>
#include <utility>

#include "engine/render/DrawList.h"

namespace brivolt {
namespace {

// The order of mixing counts, so two overlapping triangles that swap places change the strips they
// share.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return std::rotl((hash ^ value) * 0x9e3779b97f4a7c15, 29);
}

}  // namespace

std::optional<Rect> ChangeFinder::Compare(const DrawList& list) {
    // Position 0 falls in strip 16, and position 1 would give 32, which is held to 31.
    const auto stripAt = [](float position) {
        // Written so that a position which is not a number lands in the first strip.
        return position > -1 ? static_cast<int>(std::min((position + 1) / 2 * kStrips, kStrips - 1.0f)) : 0;
    };

    std::array<Strips, 2> strips{};
    for (const DrawList::Batch& batch : list.batches()) {
        const std::uint64_t state = batch.Fingerprint();
        for (std::uint32_t first = batch.firstIndex; first < batch.firstIndex + batch.indexCount;
             first += 3) {
            std::uint64_t hash = state;
            // The box starts inside out, which also clips it to the view: a triangle wholly to the
            // right keeps min.x at 1 and is skipped below.
            Rect bounds{Vec2(1), Vec2(-1)};
            for (const std::uint32_t index : list.indices().subspan(first, 3)) {
                const DrawList::Vertex& vertex = list.vertices()[index];
                hash = Mix(hash + vertex.color,
                           std::bit_cast<std::uint64_t>(std::array{vertex.uv.x, vertex.uv.y}));
                hash =
                    Mix(hash, std::bit_cast<std::uint64_t>(std::array{vertex.position.x, vertex.position.y}));
                bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
            }
            const bool outOfView =
                bounds.min.x >= 1 || bounds.min.y >= 1 || bounds.max.x <= -1 || bounds.max.y <= -1;
            for (int axis = 0; axis < 2 && !outOfView; ++axis) {
                const int end = stripAt(bounds.max[axis]);
                for (int i = stripAt(bounds.min[axis]); i <= end; ++i)
                    strips[axis][i] = Mix(strips[axis][i], hash);
            }
        }
    }
    const auto last = std::exchange(_last, strips);
    if (!last) return Rect{{0, 0}, {1, 1}};

    // An axis without a changed strip keeps its size of -1. If columns 3 and 5 differ, the range
    // is 3/32 to 6/32, with column 4 included.
    Rect changed{Vec2(1), Vec2(0)};
    for (int axis = 0; axis < 2; ++axis) {
        for (int i = 0; i < kStrips; ++i) {
            if (strips[axis][i] == (*last)[axis][i]) continue;
            changed.min[axis] = std::min(changed.min[axis], static_cast<float>(i) / kStrips);
            changed.max[axis] = static_cast<float>(i + 1) / kStrips;
        }
    }
    // A pixel that differs shows in its column and in its row.
    if (changed.Size().x <= 0 || changed.Size().y <= 0) return std::nullopt;
    return changed;
}

}  // namespace brivolt
