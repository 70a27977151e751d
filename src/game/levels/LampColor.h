#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/EnumNames.h"

namespace brivolt {

/// The colour of a lamp group, and of the battery that switches it off.
enum class LampColor : std::uint8_t { White = 0, Yellow = 1, Blue = 2, Green = 3, Rose = 4 };

inline auto EnumNames(LampColor) {
    using enum LampColor;
    return std::to_array<Named<LampColor>>(
        {{White, "White"}, {Yellow, "Yellow"}, {Blue, "Blue"}, {Green, "Green"}, {Rose, "Rose"}});
}

}  // namespace brivolt
