#pragma once

#include <cstdint>

namespace brivolt {

/// The general-purpose random source, for looks and luck. The same seed gives the same draws everywhere.
class Random {
public:
    enum class State : std::uint64_t {};

    /// `max` is never drawn; an empty range gives `min`.
    static int Range(int min, int max);

    /// Both bounds can be drawn.
    static float Range(float min, float max);

    /// 1 or -1 at even odds.
    static float Sign();

    static std::uint32_t Next();

    static void Seed(std::uint64_t seed) { Restore(State{seed}); }
    static State Save();
    static void Restore(State state);
};

}  // namespace brivolt
