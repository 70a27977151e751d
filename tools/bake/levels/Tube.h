#pragma once

#include <vector>

#include "bake/levels/Line.h"

namespace brivolt::bake {

/// A straight cut from the centre line of a tube to the edge of its picture.
struct Rib {
    Vec2 center;
    Vec2 edge;

    bool operator==(const Rib&) const = default;
};

/// The ribs all the way round a line, so that the quads between neighbours cover what lies within `reach`
/// of it. A rib stops short where another stretch of the line is nearer: the picture never folds over
/// itself, however sharp the bend.
std::vector<Rib> RibsAround(const Line& line, float reach);

}  // namespace brivolt::bake
