#include "weapons/WeaponOffer.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/RandomGenerator.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {

WeaponOffer WeaponOffer::Draw() {
    const DataManager& data = *DataManager::Instance();
    RandomGenerator& random = *RandomGenerator::Instance();

    WeaponType type = data.isHardLevel ? data.hardLevelWeaponType
                                       : static_cast<WeaponType>(random.Range(0, kWeaponTypeCount));
    // A mine is only ever laid by the chain mine.
    if (type == WeaponType::Mine) type = WeaponType::ChainMine;

    const auto [least, most] = BulletsInLevels::Instance().GetWeaponBulletsRange(type, data.isHardLevel);
    const float shots =
        std::ceil(DataManager::kFactorWeaponOffer * static_cast<float>(random.Range(least, most)));
    return {type, static_cast<int>(shots), data.BonusBulletsCost(static_cast<int>(type))};
}

}  // namespace brivolt
