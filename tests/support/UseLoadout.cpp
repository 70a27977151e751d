/*
 * Describes the loadout as a JSON catalogue with a single level and reads that into the shared
 * BulletsInLevels instance.
 */
#include "support/UseLoadout.h"

#include <fmt/format.h>

#include "weapons/BulletsInLevels.h"

namespace brivolt {

void UseLoadout(int levelIndex, const Loadout& loadout) {
    std::vector<std::string> usages;
    for (const auto& [weapon, shots] : loadout) {
        const bool unlimited = shots == Loadout::kUnlimited;
        // Three shots become "Fixed" with quantity 3, and unlimited shots become "Unlimited" with
        // quantity 0. Doubled braces are how fmt writes a literal one.
        usages.push_back(fmt::format(
            R"({{"weaponUsage": "SpecificWeapon", "specificWeapon": "{}", "bulletsRangeType": "{}", "bulletsQuantity": {}}})",
            NameOf(weapon), unlimited ? "Unlimited" : "Fixed", unlimited ? 0 : shots));
    }
    const Document catalogue(
        "loadout", fmt::format(R"({{"predefinedWeaponData": [{{"levelIndex": {}, "weaponUsages": [{}]}}]}})",
                               levelIndex, fmt::join(usages, ",")));
    Fields().Of(BulletsInLevels::Instance()).Read(catalogue.Root());
}

}  // namespace brivolt
