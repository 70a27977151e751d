#pragma once

#include <cstdint>

#include "core/QZSingleton.h"

namespace brivolt {

/// The shared xorshift32 generator behind loadouts and offers, which a level's seed must reproduce.
/// Looks and luck use Random instead, so that they do not move this sequence.
class RandomGenerator final : public QZSingleton<RandomGenerator> {
public:
    std::uint32_t NextUInt();

    /// From 0 up to, not including, 1.
    float Next01();

    /// The bounds may come in either order.
    float Range(float a, float b);

    /// `max` is never drawn. An empty range gives `min` without a draw.
    std::uint32_t Range(std::uint32_t min, std::uint32_t max);
    int Range(int min, int max);

    /// 0 counts as 1, since the generator would never leave 0.
    void SetSeed(std::uint32_t seed);

private:
    std::uint32_t _state = 1;
};

}  // namespace brivolt
