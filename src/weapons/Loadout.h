#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "weapons/WeaponType.h"

namespace brivolt {

/// The shots of each weapon, in the order the weapons were added.
class Loadout {
public:
    static constexpr std::uint32_t kUnlimited = std::numeric_limits<std::uint32_t>::max();

    struct Entry {
        WeaponType weapon;
        std::uint32_t shots;

        bool operator==(const Entry&) const = default;
    };

    Loadout() = default;
    Loadout(std::initializer_list<Entry> entries) : _entries(entries) {}

    bool Contains(WeaponType weapon) const;
    /// 0 for a weapon that is not listed.
    std::uint32_t Shots(WeaponType weapon) const;
    /// A weapon that is not listed yet goes last.
    void SetShots(WeaponType weapon, std::uint32_t shots);

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Loadout&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace brivolt
