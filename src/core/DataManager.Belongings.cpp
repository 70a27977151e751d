/*
 * Keeps the player's gems and opened weapons in Preferences. The gem total changes through one
 * range-checked method that also logs spending and can notify the HUD, while each collected gem
 * has a key of its own. Opened weapons are one comma-separated string of enum numbers, read whole
 * and written back whole when it changes.
 */
#include "core/DataManager.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/RSettings.h"
#include "platform/DeviceLog.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "services/analytics/AnalyticsManager.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {
namespace {

std::string GemKey(std::string_view gemId) {
    return std::string(DataManager::Keys::gemCollected).append(gemId);
}

void StoreOpenedWeapons(const std::vector<WeaponType>& weapons) {
    std::vector<int> numbers;
    for (const WeaponType weapon : weapons) numbers.push_back(static_cast<int>(weapon));
    Service<Preferences>().SetString(DataManager::Keys::openedWeapons,
                                     fmt::to_string(fmt::join(numbers, ",")));
}

// The result tells the caller whether the list grew, so that AddOpenedWeapon can skip storing an
// unchanged one.
bool AddOnce(std::vector<WeaponType>& weapons, WeaponType weapon) {
    if (std::ranges::count(weapons, weapon) > 0) return false;
    weapons.push_back(weapon);
    return true;
}

}  // namespace

bool DataManager::IncreaseGemsCountBy(int value, bool updateHud) {
    // Summed in 64 bits so that the test sees the true total. With 3 gems a change of -5 gives -2
    // and is refused, with nothing stored, logged or raised.
    const std::int64_t total = std::int64_t{gemsCount()} + value;
    if (total < 0 || total > std::numeric_limits<int>::max()) return false;

    // Negating the value cannot overflow: adding the smallest int to even the largest count falls
    // below zero and has already been refused.
    if (value < 0)
        AnalyticsManager::Instance()->LogCurrencySpent(currentLevelNumber(),
                                                       AnalyticsKeys::parameter_type_gems, -value);
    if (value != 0) Service<Preferences>().SetInt(Keys::gemsCount, static_cast<int>(total));
    // Raised for a change of zero too, which lets a caller refresh the display without a write.
    if (updateHud) OnGemsValueChanged.Raise(static_cast<int>(total));
    return true;
}

void DataManager::CollectGem(std::string_view gemId) {
    Service<Preferences>().SetInt(GemKey(gemId), 1);
}

bool DataManager::GemCollected(std::string_view gemId) const {
    return Service<Preferences>().GetInt(GemKey(gemId)) == 1;
}

int DataManager::BonusBulletsCost(int bulletIndex) const {
    return RSettings::GetAmount("dm.BulletsCost", bulletIndex, true);
}

std::vector<WeaponType> DataManager::GetOpenedWeapons() const {
    const std::string stored = Service<Preferences>().GetString(Keys::openedWeapons);
    std::vector<WeaponType> weapons;
    for (const std::string_view item : Split(stored, ',')) {
        // Items that do not parse as integers are dropped, and the rest of the list is kept.
        if (const auto number = ParseInteger<int>(item)) weapons.push_back(static_cast<WeaponType>(*number));
    }
    return weapons;
}

bool DataManager::IsWeaponOpened(WeaponType type) const {
    return std::ranges::count(GetOpenedWeapons(), type) > 0;
}

void DataManager::AddOpenedWeapon(WeaponType type) {
    std::vector<WeaponType> weapons = GetOpenedWeapons();
    if (AddOnce(weapons, type)) StoreOpenedWeapons(weapons);
}

void DataManager::ForceUnlockWeaponsForCurrentLevel() {
    std::vector<WeaponType> introduced;
    for (const WeaponLevelData& level : BulletsInLevels::PredefinedWeaponData()) {
        // The current level itself is included, and the data need not be sorted by level since
        // every entry is looked at.
        if (level.levelIndex > currentLevel()) continue;
        for (const WeaponByClassUsage& usage : level.weaponUsages) {
            if (usage.weaponUsage == WeaponUsage::SpecificWeapon) AddOnce(introduced, usage.specificWeapon);
        }
    }

    std::vector<WeaponType> owned;
    // Passing the stored list through AddOnce also removes duplicates it may hold.
    for (const WeaponType weapon : GetOpenedWeapons()) AddOnce(owned, weapon);
    std::vector<std::string_view> names;
    for (const WeaponType weapon : introduced) {
        AddOnce(owned, weapon);
        // The log names every weapon introduced so far, including those already owned.
        names.push_back(NameOf(weapon));
    }

    StoreOpenedWeapons(owned);
    Service<Preferences>().Flush();
    DeviceLog::Info(
        fmt::format("Unlocked weapons for level {0}: {1}", currentLevel(), fmt::join(names, ", ")));
}

}  // namespace brivolt
