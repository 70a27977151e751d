/*
 * Builds a weapon catalogue that passes every check, then spoils one thing at a time and expects
 * the checker to refuse it with an error that names both the file and the broken rule. The good
 * catalogue is part YAML text and part loop over the weapon list, and the spoiling functions reach
 * into it by position. The order of that list and of the levels is therefore part of the test.
 */
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/documents/Catalogue.h"
#include "support/TempFolder.h"

namespace brivolt::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The order is relied on below: templates, ranges and the entries of level 3 are appended in it.
// Index 0 is Pistol, 1 Ball, 4 Boomerang, 9 ChainMine and 10 Laser, so moving a name makes a case
// spoil another weapon than its message expects.
const std::vector<std::string> kWeapons{"Pistol",    "Ball",           "Shuriken", "Bomb",
                                        "Boomerang", "SeparatingBall", "Arrows",   "StuffedBall",
                                        "Crossbow",  "ChainMine",      "Laser"};

Json Specific(const std::string& weapon) {
    return {{"weaponUsage", "SpecificWeapon"}, {"specificWeapon", weapon}};
}

/// Three classes, the tutorial's two levels, and a level that names every other weapon.
Json GoodCatalogue() {
    Json catalogue = ParseYaml(R"(
weaponClasses:
  - {weaponType: [Ball, SeparatingBall, StuffedBall, Pistol]}
  - {weaponType: [Shuriken, Arrows, Boomerang, Crossbow]}
  - {weaponType: [Bomb, ChainMine, Laser]}
predefinedWeaponData:
  - {levelIndex: 0, weaponUsages: [{weaponUsage: SpecificWeapon, specificWeapon: Ball}]}
  - levelIndex: 1
    weaponUsages:
      - {weaponUsage: SpecificWeapon, specificWeapon: Ball, bulletsRangeType: Fixed, bulletsQuantity: 5}
      - {weaponUsage: SpecificWeapon, specificWeapon: Shuriken}
  - levelIndex: 2
    weaponUsages:
      - {weaponUsage: WeaponClass, weaponClassIndex: 1}
      - {weaponUsage: SpecificWeapon, specificWeapon: Bomb}
  - {levelIndex: 3, isHardLevel: true, weaponUsages: []}
)");
    // Level 3 starts with an empty list and here receives each weapon by name, so every weapon
    // that is in a class is also named by some level.
    for (const std::string& weapon : kWeapons) {
        catalogue["predefinedWeaponData"][3]["weaponUsages"].push_back(Specific(weapon));
        catalogue["weaponTemplatesData"].push_back(
            {{"weaponType", weapon}, {"weaponTemplate", "templates/weapons/" + weapon}});
        // Each range has a minimum no greater than its maximum. The cases break this by setting
        // the minimum to 0, or the hard maximum to 2 below the hard minimum of 3.
        catalogue["weaponBulletsRangeData"].push_back({{"weaponType", weapon},
                                                       {"minBulletsQuantity", 1},
                                                       {"maxBulletsQuantity", 2},
                                                       {"minBulletsHardQuantity", 3},
                                                       {"maxBulletsHardQuantity", 4}});
    }
    return catalogue;
}

TEST(CatalogueBake, RefusesACatalogueThatBreaksARuleNamingFileAndRule) {
    const TempFolder folder;
    // A template path counts as valid only if its file exists, so each weapon gets one. The
    // misspelt Boomerrang has none.
    for (const std::string& weapon : kWeapons)
        WriteFile(folder.path() / ("templates/weapons/" + weapon + ".yaml"), "{}");
    const auto complaint = [&](const std::function<void(Json&)>& spoil) -> std::string {
        // Each case spoils a fresh copy, so no fault carries over into the next.
        Json catalogue = GoodCatalogue();
        spoil(catalogue);
        try {
            // BulletsInLevels.yaml is never written to the folder; its path is passed along with
            // the parsed catalogue and has to turn up in the message.
            CheckCatalogue(folder.path() / "BulletsInLevels.yaml", catalogue, folder.path());
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    };
    // The unspoilt catalogue must pass, or the cases below could fail for a reason of their own
    // making.
    EXPECT_EQ(complaint([](Json&) {}), "");

    // The explicit Json& return type lets a case change the catalogue itself rather than a copy.
    const auto level = [](Json& catalogue, int index) -> Json& {
        return catalogue["predefinedWeaponData"][index]["weaponUsages"];
    };
    // Class indexes count from 1, which is why class 0 does not exist. Class 1 on level 2 is thus
    // the first class, which already holds Pistol, so naming Pistol there as well is refused. Bomb
    // must be on level 2 itself: erasing its entry or the whole level gives the same complaint,
    // although level 3 names Bomb too. ChainMine is named by level 3 alone, so erasing entry 9
    // there leaves it in a class that no level covers.
    const std::pair<std::function<void(Json&)>, const char*> cases[] = {
        {[](Json& c) { c["weaponTemplatesData"].erase(4); }, "Boomerang has no template"},
        {[](Json& c) { c["weaponTemplatesData"][4]["weaponTemplate"] = "templates/weapons/Boomerrang"; },
         "Boomerrang, does not exist"},
        {[](Json& c) { c["weaponBulletsRangeData"].erase(10); }, "Laser has no range"},
        {[](Json& c) { c["weaponBulletsRangeData"][1]["minBulletsQuantity"] = 0; }, "range of Ball must be"},
        {[](Json& c) { c["weaponBulletsRangeData"][1]["maxBulletsHardQuantity"] = 2; }, "hard range of Ball"},
        {[](Json& c) { c["weaponBulletsRangeData"].push_back(c["weaponBulletsRangeData"][0]); },
         "lists Pistol twice"},
        {[](Json& c) { c["weaponClasses"][2]["weaponType"].push_back("Mine"); },
         "\"Mine\" is not a weapon that can be handed out"},
        {[&](Json& c) { level(c, 0).push_back(Specific("Mine")); }, "\"Mine\" is not"},
        {[](Json& c) { c["weaponClasses"][0]["weaponType"].push_back("Crossbow"); }, "list Crossbow twice"},
        {[](Json& c) { c["weaponClasses"].erase(2); }, "three weapon classes"},
        {[&](Json& c) { level(c, 2).push_back(Specific("Pistol")); },
         "level index 2, the loadout can list Pistol"},
        {[&](Json& c) { level(c, 3).push_back(Specific("Laser")); }, "list Laser twice"},
        {[&](Json& c) { level(c, 2)[0]["weaponClassIndex"] = 0; }, "class 0 does not exist"},
        {[&](Json& c) { level(c, 2)[0]["weaponUsage"] = "Any"; }, "\"Any\" is not a way"},
        {[&](Json& c) { level(c, 1)[0]["bulletsQuantity"] = 0; }, "fixed number of shots must be at least 1"},
        {[&](Json& c) { c["predefinedWeaponData"][3]["levelIndex"] = 2; },
         "level index 2 must be listed once"},
        {[&](Json& c) { level(c, 0) = Json::array(); }, "level index 0 hands out no weapon"},
        {[&](Json& c) { std::swap(level(c, 1)[0], level(c, 1)[1]); },
         "index 1 must hold Shuriken, and not as"},
        {[&](Json& c) { level(c, 2).erase(1); }, "index 2 must hold Bomb"},
        {[](Json& c) { c["predefinedWeaponData"].erase(2); }, "index 2 must hold Bomb"},
        {[&](Json& c) { level(c, 3).erase(9); }, "ChainMine is in a class but no level names it"},
    };
    for (const auto& [spoil, rule] : cases) {
        EXPECT_THAT(complaint(spoil), AllOf(HasSubstr("BulletsInLevels.yaml"), HasSubstr(rule))) << rule;
    }
}

}  // namespace
}  // namespace brivolt::bake
