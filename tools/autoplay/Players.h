#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/Attempt.h"

namespace brivolt::autoplay {

/// What one attempt at a level came to.
struct Result {
    bool won = false;
    int shots = 0;
    std::uint64_t shotsLeft = 0;
    std::vector<Throw> throws;  // of the searching player, which replay its game
};

/// Throws straight at a lit lamp, drawn at random, until the level is over.
Result PlayByAiming(int levelIndex, std::uint64_t seed);

/// Tries every candidate throw on a copy of the game and makes the one that leaves the fewest lamps lit.
Result PlayBySearching(int levelIndex, std::uint64_t seed);

/// The throws worth trying next: at each lit lamp, and a fan over the whole field.
std::vector<Throw> Candidates(const Snapshot& now);

}  // namespace brivolt::autoplay
