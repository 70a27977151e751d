#pragma once

#include <cstdint>
#include <iosfwd>

namespace brivolt::soak {

struct KillFigures {
    int kills = 0;
    int replays = 0;  // kills that landed after a frame had saved and before it was told
    std::int64_t frames = 0;
};

/// Plays at random in child processes and kills each with SIGKILL at a random moment. Each time, the next
/// launch must start and must find the progress and gems of the last frame that was completed: the level,
/// the wallet and the gems picked up. Throws a `Fault` otherwise.
KillFigures Kills(std::uint64_t seed, int kills, std::ostream& progress);

}  // namespace brivolt::soak
