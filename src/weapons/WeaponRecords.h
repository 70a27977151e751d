#pragma once

// The records of the weapon catalogue, BulletsInLevels. Each `name` is a label for the designer alone.

#include <array>
#include <string>
#include <vector>

#include "weapons/WeaponType.h"

namespace brivolt {

class Fields;
class Template;

enum class WeaponUsage { None = 0, SpecificWeapon = 1, WeaponClass = 2 };

inline auto EnumNames(WeaponUsage) {
    using enum WeaponUsage;
    return std::to_array<Named<WeaponUsage>>(
        {{None, "None"}, {SpecificWeapon, "SpecificWeapon"}, {WeaponClass, "WeaponClass"}});
}

enum class BulletsRangeType { ByPredefinedRange = 0, Unlimited = 1, Fixed = 2 };

inline auto EnumNames(BulletsRangeType) {
    using enum BulletsRangeType;
    return std::to_array<Named<BulletsRangeType>>(
        {{ByPredefinedRange, "ByPredefinedRange"}, {Unlimited, "Unlimited"}, {Fixed, "Fixed"}});
}

/// Weapons that play a like part; an ordinary level draws one of each class.
struct WeaponClassData {
    std::string name;
    std::vector<WeaponType> weaponType;

    void Describe(Fields& fields);
};

/// One line of a predefined loadout.
struct WeaponByClassUsage {
    std::string name;
    WeaponUsage weaponUsage = WeaponUsage::None;
    int weaponClassIndex = 0;  // 1 is the first class
    WeaponType specificWeapon = WeaponType::Pistol;
    BulletsRangeType bulletsRangeType = BulletsRangeType::ByPredefinedRange;
    int bulletsQuantity = 0;

    void Describe(Fields& fields);
};

/// A level whose loadout is chosen by hand.
struct WeaponLevelData {
    std::string name;
    int levelIndex = 0;  // 0 is the first level
    std::string comment;
    bool isHardLevel = false;
    std::vector<WeaponByClassUsage> weaponUsages;

    void Describe(Fields& fields);
};

struct WeaponBulletsRangeData {
    std::string name;
    WeaponType weaponType = WeaponType::Undefined;
    int minBulletsQuantity = 1;
    int maxBulletsQuantity = 1;
    int minBulletsHardQuantity = 1;
    int maxBulletsHardQuantity = 1;

    void Describe(Fields& fields);
};

struct WeaponTemplatesData {
    std::string name;
    WeaponType weaponType = WeaponType::Undefined;
    const Template* weaponTemplate = nullptr;  // its children are the projectiles of one throw

    void Describe(Fields& fields);
};

}  // namespace brivolt
