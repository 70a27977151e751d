/*
 * Builds a level's weapon loadout from catalogue data and a seed, and looks up shot ranges and
 * templates. GetWeaponData reseeds the shared generator and then takes one of three paths: a
 * random loadout for a level without a record, a single named weapon for a hard level, or the
 * record's whole list of usages. Weapons and shots are drawn from that one generator, so each
 * result depends on the draws made before it.
 */
#include "weapons/BulletsInLevels.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DataManager.h"
#include "core/RandomGenerator.h"
#include "platform/DeviceLog.h"

// A level's seed must always give the same loadout, so the number and the order of the draws here are fixed.

namespace brivolt {
namespace {

constexpr int kRandomLoadoutClasses = 3;

RandomGenerator& Generator() {
    return *RandomGenerator::Instance();
}

// The list must not be empty, as its size is the divisor; both callers check that first.
WeaponType Pick(const std::vector<WeaponType>& weapons) {
    return weapons[Generator().NextUInt() % weapons.size()];
}

/// `limit` is never drawn, and neither is a negative count.
std::uint32_t DrawShots(int least, std::int64_t limit) {
    // Negative numbers are raised to 0 before the cast. Otherwise -1 would turn into 4294967295,
    // which is Loadout::kUnlimited.
    return Generator().Range(static_cast<std::uint32_t>(std::max(least, 0)),
                             static_cast<std::uint32_t>(std::max<std::int64_t>(limit, 0)));
}

std::uint32_t DrawShots(BulletsInLevels::BulletsRange range) {
    // Adding 1 makes the maximum itself drawable: a range of 3 to 5 gives 3, 4 or 5. The sum is
    // made in 64 bits because the largest int plus 1 would overflow.
    return DrawShots(range.min, std::int64_t{range.max} + 1);
}

// The check is needed because SetShots would quietly overwrite the shots of the first entry.
void AddOnce(Loadout& loadout, WeaponType weapon, std::uint32_t shots) {
    if (loadout.Contains(weapon)) {
        throw AssetError(fmt::format("settings/BulletsInLevels: a loadout lists {} twice", NameOf(weapon)));
    }
    loadout.SetShots(weapon, shots);
}

// Where arrows are excluded, a usage that names them counts as naming nothing, and the callers
// pass over it without a draw.
bool NamesAllowedWeapon(const WeaponByClassUsage& usage, bool excludeArrows) {
    return usage.weaponUsage == WeaponUsage::SpecificWeapon &&
           !(excludeArrows && usage.specificWeapon == WeaponType::Arrows);
}

}  // namespace

void BulletsInLevels::Describe(Fields& fields) {
    fields("weaponClasses", _weaponClasses);
    fields("predefinedWeaponData", _predefinedWeaponData);
    fields("weaponBulletsRangeData", _weaponBulletsRangeData);
    fields("weaponTemplatesData", _weaponTemplatesData);
    fields("levelsToExcludeArrows", _levelsToExcludeArrows);
    fields("boomerangRadius", _boomerangRadius);
    fields("mineHaloTime", _mineHaloTime);
    fields("mineExplosionDelay", _mineExplosionDelay);
    fields("minePlaceTime", _minePlaceTime);
    fields("laserRayWidth", _laserRayWidth);
    fields("laserWoodDamage", _laserWoodDamage);
    fields("laserDuration", _laserDuration);
    fields("stuffedBallExplosionFlyDuration", _stuffedBallExplosionFlyDuration);
    fields("stuffedBallExplosionScaleDuration", _stuffedBallExplosionScaleDuration);
}

Loadout BulletsInLevels::GetWeaponData(int levelIndex, std::uint32_t seed) const {
    Generator().SetSeed(seed);
    const bool excludeArrows = std::ranges::count(_levelsToExcludeArrows, levelIndex) > 0;
    const WeaponLevelData* level = FindPredefined(levelIndex);
    if (!level) return RandomLoadout(excludeArrows);
    if (level->isHardLevel) {
        // An empty result means the record names no allowed weapon, and HardLoadout has then made
        // no draw. The whole list is used instead, still with the hard ranges, because
        // PredefinedLoadout reads isHardLevel itself.
        if (Loadout loadout = HardLoadout(*level, excludeArrows); !loadout.empty()) return loadout;
    }
    return PredefinedLoadout(*level, excludeArrows);
}

bool BulletsInLevels::IsHardLevel(int levelIndex) const {
    const WeaponLevelData* level = FindPredefined(levelIndex);
    return level && level->isHardLevel;
}

BulletsInLevels::BulletsRange BulletsInLevels::GetWeaponBulletsRange(WeaponType weaponType,
                                                                     bool hardlevel) const {
    const auto range =
        std::ranges::find(_weaponBulletsRangeData, weaponType, &WeaponBulletsRangeData::weaponType);
    if (range == _weaponBulletsRangeData.end()) {
        DeviceLog::Warning(
            fmt::format("Weapon bullets range for type {} not found. Returning (1,1).", NameOf(weaponType)));
        // Passed to the DrawShots overload that takes a range, this gives exactly one shot.
        return {1, 1};
    }
    if (hardlevel) return {range->minBulletsHardQuantity, range->maxBulletsHardQuantity};
    return {range->minBulletsQuantity, range->maxBulletsQuantity};
}

const Template* BulletsInLevels::GetWeaponTemplate(WeaponType weaponType) const {
    const auto record = std::ranges::find(_weaponTemplatesData, weaponType, &WeaponTemplatesData::weaponType);
    if (record != _weaponTemplatesData.end()) return record->weaponTemplate;
    DeviceLog::Warning(fmt::format("Weapon template for type {} not found.", NameOf(weaponType)));
    return nullptr;
}

const WeaponLevelData* BulletsInLevels::FindPredefined(int levelIndex) const {
    const auto level = std::ranges::find(_predefinedWeaponData, levelIndex, &WeaponLevelData::levelIndex);
    // The pointer leads into _predefinedWeaponData and is good only while that vector stays
    // unchanged.
    return level != _predefinedWeaponData.end() ? &*level : nullptr;
}

std::vector<WeaponType> BulletsInLevels::AvailableWeapons(int classIndex, bool excludeArrows) const {
    if (classIndex < 0 || classIndex >= std::ssize(_weaponClasses)) {
        DeviceLog::Warning(fmt::format("Invalid class index: {}", classIndex));
        return {};
    }
    // A copy, so that the filtering below leaves the catalogue's class whole.
    std::vector<WeaponType> weapons = _weaponClasses[classIndex].weaponType;
    // The size of the filtered list enters the remainder in Pick, so opening another weapon can
    // change what the same seed yields.
    std::erase_if(weapons, [&](WeaponType weapon) {
        return !DataManager::Instance()->IsWeaponOpened(weapon) ||
               (excludeArrows && weapon == WeaponType::Arrows);
    });
    return weapons;
}

Loadout BulletsInLevels::RandomLoadout(bool excludeArrows) const {
    WeaponLevelData oneOfEachClass;
    // Class numbers in the records count from 1. PredefinedLoadout subtracts 1 to get the index,
    // so 1, 2 and 3 become 0, 1 and 2.
    for (int number = 1; number <= kRandomLoadoutClasses; ++number) {
        oneOfEachClass.weaponUsages.push_back(
            {.weaponUsage = WeaponUsage::WeaponClass, .weaponClassIndex = number});
    }
    return PredefinedLoadout(oneOfEachClass, excludeArrows);
}

Loadout BulletsInLevels::HardLoadout(const WeaponLevelData& level, bool excludeArrows) const {
    std::vector<WeaponType> named;
    for (const WeaponByClassUsage& usage : level.weaponUsages) {
        if (NamesAllowedWeapon(usage, excludeArrows)) named.push_back(usage.specificWeapon);
    }
    if (named.empty()) return {};

    const WeaponType weapon = Pick(named);
    // With a hard range of 3 to 6 the draw below gives 3, 4 or 5, while the range overload of
    // DrawShots could also give 6.
    const BulletsRange range = GetWeaponBulletsRange(weapon, true);
    // Here alone the maximum is left out.
    return {{weapon, DrawShots(range.min, range.max)}};
}

Loadout BulletsInLevels::PredefinedLoadout(const WeaponLevelData& level, bool excludeArrows) const {
    Loadout loadout;
    // Usages are handled in the record's order, and a class usage draws its weapon before its
    // shots. Reordering either would shift the later draws.
    for (const WeaponByClassUsage& usage : level.weaponUsages) {
        if (usage.weaponUsage == WeaponUsage::WeaponClass) {
            const std::vector<WeaponType> weapons =
                AvailableWeapons(usage.weaponClassIndex - 1, excludeArrows);
            // A class with no available weapon adds nothing and uses up no draw, so the loadout
            // can be shorter than the list, or empty.
            if (weapons.empty()) continue;
            const WeaponType weapon = Pick(weapons);
            AddOnce(loadout, weapon, DrawShots(GetWeaponBulletsRange(weapon, level.isHardLevel)));
        } else if (NamesAllowedWeapon(usage, excludeArrows)) {
            AddOnce(loadout, usage.specificWeapon, ShotsOf(usage, level.isHardLevel));
        }
    }
    return loadout;
}

std::uint32_t BulletsInLevels::ShotsOf(const WeaponByClassUsage& usage, bool hardlevel) const {
    // Unlimited and fixed counts return before the generator is touched; only the remaining case
    // draws.
    if (usage.bulletsRangeType == BulletsRangeType::Unlimited) return Loadout::kUnlimited;
    if (usage.bulletsRangeType == BulletsRangeType::Fixed)
        return static_cast<std::uint32_t>(usage.bulletsQuantity);
    return DrawShots(GetWeaponBulletsRange(usage.specificWeapon, hardlevel));
}

}  // namespace brivolt
