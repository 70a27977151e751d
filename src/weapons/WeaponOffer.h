#pragma once

#include "weapons/WeaponType.h"

namespace brivolt {

/// Extra shots of one weapon, as the HUD offers them at the start of a level and the continue popup at its
/// end.
struct WeaponOffer {
    /// For the level in play: a hard level's own weapon, otherwise any, unlocked or not. The draws continue
    /// the sequence that the level's seed began.
    static WeaponOffer Draw();

    WeaponType weaponType = WeaponType::Ball;
    int bulletsCount = 0;
    int gemsCost = 0;
};

}  // namespace brivolt
