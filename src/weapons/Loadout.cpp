/*
 * Keeps shots per weapon in a vector searched from the front. SetShots overwrites an existing
 * entry in place, so it adds no duplicates and keeps the order; the initializer-list constructor
 * does not check for them.
 */
#include "weapons/Loadout.h"

#include <algorithm>

namespace brivolt {

bool Loadout::Contains(WeaponType weapon) const {
    return std::ranges::count(_entries, weapon, &Entry::weapon) > 0;
}

std::uint32_t Loadout::Shots(WeaponType weapon) const {
    const auto entry = std::ranges::find(_entries, weapon, &Entry::weapon);
    return entry != _entries.end() ? entry->shots : 0;
}

void Loadout::SetShots(WeaponType weapon, std::uint32_t shots) {
    const auto entry = std::ranges::find(_entries, weapon, &Entry::weapon);
    if (entry != _entries.end()) {
        entry->shots = shots;
    } else {
        _entries.push_back({weapon, shots});
    }
}

}  // namespace brivolt
