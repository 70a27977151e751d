/*
 * Checks the rules that the weapon catalogue must keep, so that a fault stops the bake instead of
 * showing up in a level. CheckCatalogue runs the rules in order: templates and shot ranges, then
 * weapon classes, then the loadout of each predefined level, and last that class weapons get
 * unlocked. The first broken rule throws. Later checks build on earlier ones, as loadout lines are
 * resolved against the classes already read.
 */
#include "bake/documents/Catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "weapons/WeaponType.h"

namespace brivolt::bake {
namespace {

using Weapons = std::set<std::string>;

// Throws without the file's name, which CheckCatalogue adds. The message is built by the caller
// even when the rule is kept.
void Require(bool kept, std::string_view rule) {
    if (!kept) throw std::invalid_argument(std::string(rule));
}

/// Every weapon but the mine, which only the chain mine lays, can be handed out: offers ignore unlocks.
Weapons HandedOut() {
    Weapons weapons;
    for (const auto& [weapon, name] : EnumNames(WeaponType::Undefined)) {
        if (weapon != WeaponType::Undefined && weapon != WeaponType::Mine) weapons.emplace(name);
    }
    return weapons;
}

std::string Weapon(const Json& name, const Weapons& handedOut) {
    // A value that is not a string makes the JSON library throw here, which is reported like a
    // broken rule.
    const std::string weapon = name;
    Require(handedOut.contains(weapon), fmt::format("\"{}\" is not a weapon that can be handed out", weapon));
    return weapon;
}

/// The record of each weapon in a list, which names each at most once.
std::map<std::string, Json> ByWeapon(const Json& catalogue, const char* list, const Weapons& handedOut) {
    std::map<std::string, Json> records;
    for (const Json& record : catalogue.value(list, Json::array())) {
        const std::string weapon = Weapon(record.at("weaponType"), handedOut);
        // emplace leaves an existing entry alone and returns false, which shows the duplicate.
        Require(records.emplace(weapon, record).second, fmt::format("{} lists {} twice", list, weapon));
    }
    return records;
}

void CheckWeapons(const Json& catalogue, const Path& assets, const Weapons& handedOut) {
    const auto templates = ByWeapon(catalogue, "weaponTemplatesData", handedOut);
    const auto ranges = ByWeapon(catalogue, "weaponBulletsRangeData", handedOut);
    // Goes through the weapons rather than the records, so that one without a record is found.
    for (const std::string& weapon : handedOut) {
        const auto made = templates.find(weapon);
        Require(made != templates.end(), fmt::format("{} has no template", weapon));
        const std::string file = made->second.at("weaponTemplate");
        Require(std::filesystem::exists(assets / (file + ".yaml")),
                fmt::format("the template of {}, {}, does not exist", weapon, file));

        const auto range = ranges.find(weapon);
        Require(range != ranges.end(), fmt::format("{} has no range of shots", weapon));
        // The kind is put into the key, which gives minBulletsQuantity and minBulletsHardQuantity.
        // A missing bound counts as 1, so leaving out both is fine, but a least of 3 without a
        // most fails as 3 to 1.
        for (const char* kind : {"", "Hard"}) {
            const int least = range->second.value(fmt::format("minBullets{}Quantity", kind), 1);
            const int most = range->second.value(fmt::format("maxBullets{}Quantity", kind), 1);
            Require(least >= 1 && most >= least,
                    fmt::format("the {}range of {} must be at least 1 and not run backwards",
                                *kind ? "hard " : "", weapon));
        }
    }
}

/// The weapons of each class, which an ordinary level draws one of each of.
std::vector<Weapons> Classes(const Json& catalogue, const Weapons& handedOut) {
    std::vector<Weapons> classes;
    for (const Json& weaponClass : catalogue.value("weaponClasses", Json::array())) {
        Weapons& weapons = classes.emplace_back();
        for (const Json& weapon : weaponClass.at("weaponType")) {
            weapons.insert(Weapon(weapon, handedOut));
        }
        // A level draws a weapon from the class, which an empty one could not supply.
        Require(!weapons.empty(), "every weapon class needs a weapon");
    }
    return classes;
}

/// The weapons that one line of a loadout can come to.
Weapons Resolve(const Json& usage, const std::vector<Weapons>& classes, const Weapons& handedOut) {
    const std::string kind = usage.value("weaponUsage", "None");
    if (kind == "SpecificWeapon") {
        // Only a fixed quantity is checked. If it is missing it counts as 0 and is refused.
        Require(usage.value("bulletsRangeType", "") != "Fixed" || usage.value("bulletsQuantity", 0) >= 1,
                "a fixed number of shots must be at least 1");
        return {Weapon(usage.at("specificWeapon"), handedOut)};
    }
    // A line without a weaponUsage reads as "None" and fails here too.
    Require(kind == "WeaponClass", fmt::format("\"{}\" is not a way to choose a weapon", kind));
    // Classes are numbered from 1 in the content, so number 1 is classes[0]. A missing number
    // becomes 0 and is refused before it can index.
    const int number = usage.value("weaponClassIndex", 0);
    Require(number >= 1 && number <= std::ssize(classes),
            fmt::format("weapon class {} does not exist: the first is 1", number));
    return classes[number - 1];
}

void CheckLoadout(const std::vector<Weapons>& usages) {
    // Works on what each line could draw, not on what it will. A line for Ball beside a class that
    // contains Ball is refused, although the class might draw something else.
    Weapons seen;
    for (const Weapons& weapons : usages) {
        for (const std::string& weapon : weapons) {
            Require(seen.insert(weapon).second, fmt::format("the loadout can list {} twice", weapon));
        }
    }
}

/// The tutorial has the player press the second weapon's button, and the loaded one's cannot be pressed.
void CheckTutorial(int index, const std::vector<std::string>& named) {
    // Called for level indices 1 and 2 only, so whatever is not 1 is 2.
    const std::string weapon = index == 1 ? "Shuriken" : "Bomb";
    const auto at = std::ranges::find(named, weapon);
    // An empty list has begin equal to end and fails as well.
    Require(at != named.end() && at != named.begin(),
            fmt::format("level index {} must hold {}, and not as its first weapon", index, weapon));
}

void CheckRules(const Json& catalogue, const Path& assets) {
    const Weapons handedOut = HandedOut();
    CheckWeapons(catalogue, assets, handedOut);
    const std::vector<Weapons> classes = Classes(catalogue, handedOut);
    // Has to come before the next line, which indexes the first three classes. Those must share no
    // weapon, or one level could draw the same weapon twice.
    Require(classes.size() >= 3, "an ordinary level draws from three weapon classes");
    CheckLoadout({classes[0], classes[1], classes[2]});

    std::set<int> indices;
    Weapons unlocked;
    for (const Json& level : catalogue.value("predefinedWeaponData", Json::array())) {
        const int index = level.at("levelIndex");
        // The order matters little for the result, but a negative index is refused before it is
        // recorded.
        Require(index >= 0 && indices.insert(index).second,
                fmt::format("level index {} must be listed once and not be negative", index));
        std::vector<Weapons> usages;
        std::vector<std::string> named;
        for (const Json& usage : level.value("weaponUsages", Json::array())) {
            usages.push_back(Resolve(usage, classes, handedOut));
            // In the loadout's order; a class draws a weapon that has no name here.
            named.push_back(usage.value("weaponUsage", "") == "SpecificWeapon" ? *usages.back().begin() : "");
        }
        Require(!usages.empty(), fmt::format("level index {} hands out no weapon", index));
        // Caught and thrown again to add the level index, which CheckLoadout does not know.
        try {
            CheckLoadout(usages);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("at level index {}, {}", index, error.what()));
        }
        if (index == 1 || index == 2) CheckTutorial(index, named);
        // Only weapons named outright count as unlocked. The empty names of class lines go in too,
        // but match no weapon.
        unlocked.insert(named.begin(), named.end());
    }
    // Both tutorial levels must be in the list. One that is missing is checked with no weapons at
    // all, which fails with the same message.
    for (const int index : {1, 2}) {
        if (!indices.contains(index)) CheckTutorial(index, {});
    }
    // Runs after all levels have been read, because a weapon may be named by any of them.
    for (const Weapons& weapons : classes) {
        for (const std::string& weapon : weapons) {
            Require(unlocked.contains(weapon),
                    fmt::format("{} is in a class but no level names it, so it is never unlocked", weapon));
        }
    }
}

}  // namespace

void CheckCatalogue(const Path& file, const Json& catalogue, const Path& assets) {
    try {
        CheckRules(catalogue, assets);
    } catch (const std::exception& error) {
        throw ContentError(file, error.what());
    }
}

}  // namespace brivolt::bake
