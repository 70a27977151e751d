#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace brivolt::bake {

/// A path flattened to points, no two neighbours alike. A closed one ends where it starts.
using Line = std::vector<Vec2>;

float LengthOf(const Line& line);
bool IsClosed(const Line& line);

/// The point that lies so far along the line.
Vec2 PointAlong(const Line& line, float distance);

/// Equal parts of about that length, with gaps between them.
std::vector<Line> CutIntoPieces(const Line& line, float pieceLength, float gap);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Drops the items that lie close enough to the straight way between two that stay.
/// `error(item, from, to)` is 1 at the largest deviation allowed.
template <class Item, class Error>
std::vector<Item> Simplified(const std::vector<Item>& items, Error error) {
    std::vector<Item> kept{items.front()};
    std::vector<size_t> ends{items.size() - 1};
    for (size_t from = 0; !ends.empty();) {
        const size_t to = ends.back();
        size_t worst = to;
        float worstError = 1;
        for (size_t i = from + 1; i < to; ++i) {
            const float itemError = error(items[i], items[from], items[to]);
            if (itemError <= worstError) continue;
            worst = i;
            worstError = itemError;
        }
        if (worst != to) {
            ends.push_back(worst);
        } else {
            kept.push_back(items[to]);
            ends.pop_back();
            from = to;
        }
    }
    return kept;
}

}  // namespace brivolt::bake
