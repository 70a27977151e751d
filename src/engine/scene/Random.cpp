/*
 * Draws numbers from one 64-bit state per world, which each draw advances, so that saving and
 * restoring that state replays a sequence.
 */
#include "engine/scene/Random.h"

#include <algorithm>

#include "engine/scene/PerWorld.h"

namespace brivolt {
namespace {

struct Source {
    std::uint64_t state = 1;
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated draws, so seeding costs nothing.
std::uint32_t Random::Next() {
    std::uint64_t bits = PerWorld<Source>().state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    if (min >= max) return min;
    // Range(2, 5) takes a remainder of 0 to 2 and gives 2 to 4. The span is 64-bit because max -
    // min can overflow an int.
    return static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

float Random::Range(float min, float max) {
    constexpr std::uint32_t kSteps = 0xFFFFFF;
    const float value = min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
    // Rounding can carry the value just past the upper bound, which is min when the bounds come
    // reversed.
    return std::min(value, std::max(min, max));
}

float Random::Sign() {
    return Next() % 2 == 0 ? 1.0f : -1.0f;
}

Random::State Random::Save() {
    return State{PerWorld<Source>().state};
}

void Random::Restore(State state) {
    PerWorld<Source>().state = static_cast<std::uint64_t>(state);
}

}  // namespace brivolt
