/*
 * Numbers the popups and pairs each number with its name. The values are written out and leave
 * gaps at 3 and 6, so adding an entry does not shift the others.
 */
#pragma once

#include <array>

#include "engine/scene/EnumNames.h"

namespace brivolt {

enum class PopupType {
    Undefined = 0,
    Settings = 1,
    Shop = 2,
    Continue = 4,
    Skip = 5,
    Reward = 7,
    FreeGems = 8,
    RateUs = 9,
};

inline auto EnumNames(PopupType) {
    using enum PopupType;
    // A new popup type needs an entry here as well.
    return std::to_array<Named<PopupType>>({
        {Undefined, "Undefined"},
        {Settings, "Settings"},
        {Shop, "Shop"},
        {Continue, "Continue"},
        {Skip, "Skip"},
        {Reward, "Reward"},
        {FreeGems, "FreeGems"},
        {RateUs, "RateUs"},
    });
}

}  // namespace brivolt
