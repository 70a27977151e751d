#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

namespace brivolt {

class DrawList;

/// Tells where one picture after another differs. It keeps a hash of the triangles that cross each row and
/// each column of a coarse grid, so the answer is one rectangle around all the changes.
class ChangeFinder {
public:
    /// From (0, 0), bottom left, to (1, 1). Nothing when the list gives the same picture as the one before.
    std::optional<Rect> Compare(const DrawList& list);

private:
    static constexpr int kStrips = 32;
    using Strips = std::array<std::uint64_t, kStrips>;

    std::optional<std::array<Strips, 2>> _last;  // columns, then rows
};

}  // namespace brivolt
