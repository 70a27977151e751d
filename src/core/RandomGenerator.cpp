/*
 * Steps one 32-bit state and maps each draw to a range, so equal seeds and equal calls give equal
 * results.
 */
#include "core/RandomGenerator.h"

#include <algorithm>

namespace brivolt {

std::uint32_t RandomGenerator::NextUInt() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

float RandomGenerator::Next01() {
    // A float holds 24 bits exactly, so the largest draw stays below 1 and is not rounded up.
    return static_cast<float>(NextUInt() & 0xFFFFFF) / (1 << 24);
}

float RandomGenerator::Range(float a, float b) {
    return Lerp(std::min(a, b), std::max(a, b), Next01());
}

std::uint32_t RandomGenerator::Range(std::uint32_t min, std::uint32_t max) {
    return min >= max ? min : min + NextUInt() % (max - min);
}

int RandomGenerator::Range(int min, int max) {
    if (min >= max) return min;
    const auto lowest = static_cast<std::uint32_t>(min);
    // Unsigned arithmetic keeps a span wider than int from overflowing.
    return static_cast<int>(lowest + NextUInt() % (static_cast<std::uint32_t>(max) - lowest));
}

void RandomGenerator::SetSeed(std::uint32_t seed) {
    _state = std::max(seed, 1u);
}

}  // namespace brivolt
