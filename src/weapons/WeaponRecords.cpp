#include "weapons/WeaponRecords.h"

#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void WeaponClassData::Describe(Fields& fields) {
    fields("name", name);
    fields("weaponType", weaponType);
}

void WeaponByClassUsage::Describe(Fields& fields) {
    fields("name", name);
    fields("weaponUsage", weaponUsage);
    fields("weaponClassIndex", weaponClassIndex);
    fields("specificWeapon", specificWeapon);
    fields("bulletsRangeType", bulletsRangeType);
    fields("bulletsQuantity", bulletsQuantity);
}

void WeaponLevelData::Describe(Fields& fields) {
    fields("name", name);
    fields("levelIndex", levelIndex);
    fields("comment", comment);
    fields("isHardLevel", isHardLevel);
    fields("weaponUsages", weaponUsages);
}

void WeaponBulletsRangeData::Describe(Fields& fields) {
    fields("name", name);
    fields("weaponType", weaponType);
    fields("minBulletsQuantity", minBulletsQuantity);
    fields("maxBulletsQuantity", maxBulletsQuantity);
    fields("minBulletsHardQuantity", minBulletsHardQuantity);
    fields("maxBulletsHardQuantity", maxBulletsHardQuantity);
}

void WeaponTemplatesData::Describe(Fields& fields) {
    fields("name", name);
    fields("weaponType", weaponType);
    fields("weaponTemplate", weaponTemplate);
}

}  // namespace brivolt
