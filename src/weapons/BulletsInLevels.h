#pragma once

#include <cstdint>
#include <vector>

#include "core/QZScriptableSingleton.h"
#include "weapons/Loadout.h"
#include "weapons/WeaponRecords.h"

namespace brivolt {

/// The weapon catalogue: which weapons a level hands out, with how many shots, and what they are made from.
class BulletsInLevels : public QZScriptableSingleton<BulletsInLevels> {
public:
    struct BulletsRange {
        int min;
        int max;
    };

    void Describe(Fields& fields);

    /// Reseeds the shared RandomGenerator and leaves it where the draws end, so that the offers which follow
    /// belong to the seed as well. Throws an AssetError when two usages come to the same weapon.
    Loadout GetWeaponData(int levelIndex, std::uint32_t seed) const;

    bool IsHardLevel(int levelIndex) const;
    BulletsRange GetWeaponBulletsRange(WeaponType weaponType, bool hardlevel) const;
    /// Null when the catalogue has none.
    const Template* GetWeaponTemplate(WeaponType weaponType) const;

    static const std::vector<WeaponLevelData>& PredefinedWeaponData() {
        return Instance()._predefinedWeaponData;
    }
    static float BoomerangRadius() { return Instance()._boomerangRadius; }
    static float MineHaloTime() { return Instance()._mineHaloTime; }
    static float MineExplosionDelay() { return Instance()._mineExplosionDelay; }
    static float MinePlaceTime() { return Instance()._minePlaceTime; }
    static float LaserRayWidth() { return Instance()._laserRayWidth; }
    static int LaserWoodDamage() { return Instance()._laserWoodDamage; }
    static float LaserDuration() { return Instance()._laserDuration; }
    static float StuffedBallExplosionFlyDuration() { return Instance()._stuffedBallExplosionFlyDuration; }
    static float StuffedBallExplosionScaleDuration() { return Instance()._stuffedBallExplosionScaleDuration; }

private:
    const WeaponLevelData* FindPredefined(int levelIndex) const;
    std::vector<WeaponType> AvailableWeapons(int classIndex, bool excludeArrows) const;
    Loadout RandomLoadout(bool excludeArrows) const;
    Loadout HardLoadout(const WeaponLevelData& level, bool excludeArrows) const;
    Loadout PredefinedLoadout(const WeaponLevelData& level, bool excludeArrows) const;
    std::uint32_t ShotsOf(const WeaponByClassUsage& usage, bool hardlevel) const;

    std::vector<WeaponClassData> _weaponClasses;
    std::vector<WeaponLevelData> _predefinedWeaponData;
    std::vector<WeaponBulletsRangeData> _weaponBulletsRangeData;
    std::vector<WeaponTemplatesData> _weaponTemplatesData;
    std::vector<int> _levelsToExcludeArrows;
    float _boomerangRadius = 5;
    float _mineHaloTime = 0.5f;
    float _mineExplosionDelay = 2;
    float _minePlaceTime = 1;
    float _laserRayWidth = 0.5f;
    int _laserWoodDamage = 1;
    float _laserDuration = 0.1f;
    float _stuffedBallExplosionFlyDuration = 0.3f;
    float _stuffedBallExplosionScaleDuration = 0.2f;
};

}  // namespace brivolt
