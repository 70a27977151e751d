#pragma once

#include <array>

#include "engine/scene/EnumNames.h"

namespace brivolt {

/// Why a video is asked for. Analytics reports it by name.
enum class RewardType {
    Undefined = -1,
    FreeGems = 0,
    OfferButton = 1,
    ContinueGame = 2,
    SkipLevel = 3,
    TryGun = 4
};

inline auto EnumNames(RewardType) {
    using enum RewardType;
    return std::to_array<Named<RewardType>>({
        {Undefined, "Undefined"},
        {FreeGems, "FreeGems"},
        {OfferButton, "OfferButton"},
        {ContinueGame, "ContinueGame"},
        {SkipLevel, "SkipLevel"},
        {TryGun, "TryGun"},
    });
}

}  // namespace brivolt
