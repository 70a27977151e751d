#pragma once

#include <array>

#include "engine/scene/EnumNames.h"

namespace brivolt {

/// The numbers are saved with the player's data, and index the arrays of weapon icons.
enum class WeaponType {
    Undefined = -1,
    Pistol = 0,
    Ball = 1,
    Shuriken = 2,
    Bomb = 3,
    Boomerang = 4,
    SeparatingBall = 5,
    Arrows = 6,
    StuffedBall = 7,
    Crossbow = 8,
    ChainMine = 9,
    Mine = 10,
    Laser = 11,
};

inline constexpr int kWeaponTypeCount = 12;

inline auto EnumNames(WeaponType) {
    using enum WeaponType;
    return std::to_array<Named<WeaponType>>({
        {Undefined, "Undefined"},
        {Pistol, "Pistol"},
        {Ball, "Ball"},
        {Shuriken, "Shuriken"},
        {Bomb, "Bomb"},
        {Boomerang, "Boomerang"},
        {SeparatingBall, "SeparatingBall"},
        {Arrows, "Arrows"},
        {StuffedBall, "StuffedBall"},
        {Crossbow, "Crossbow"},
        {ChainMine, "ChainMine"},
        {Mine, "Mine"},
        {Laser, "Laser"},
    });
}

}  // namespace brivolt
