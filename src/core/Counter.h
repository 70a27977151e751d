#pragma once

#include <limits>

namespace brivolt {

/// One more, but never past the largest int. Saved counters may hold anything.
constexpr int Successor(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace brivolt
