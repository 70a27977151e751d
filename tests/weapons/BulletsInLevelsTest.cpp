/*
 * Checks which weapons a level hands out, with how many shots, and the cache that makes those
 * weapons ahead of time. A small catalogue written in the fixture exercises the rules one by one,
 * and the shipped one is then swept level by level. Draws come from one shared generator, so a
 * result depends on the seed and on how many draws were made before it. The cache tests cover
 * taking, returning and disposal.
 */
#include <set>

#include "core/DataManager.h"
#include "core/RandomGenerator.h"
#include "engine/scene/Scene.h"
#include "support/WorldTest.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/ReadyWeaponCache.h"

namespace brivolt {
namespace {

using enum WeaponType;

class Catalogue : public WorldTest {
protected:
    // Ball, Arrows and Bomb are opened and Laser is not, so the second class has nothing to offer.
    // Level 3 refers to that class as index 2, so classes are counted from one.
    Catalogue() {
        const Document document("catalogue", R"({
            "weaponClasses": [{"weaponType": ["Ball", "Arrows"]}, {"weaponType": ["Laser"]}, {"weaponType": ["Bomb"]}],
            "weaponBulletsRangeData": [
                {"weaponType": "Ball", "minBulletsQuantity": 1, "maxBulletsQuantity": 7,
                 "minBulletsHardQuantity": 2, "maxBulletsHardQuantity": 5},
                {"weaponType": "Arrows", "minBulletsQuantity": 4, "maxBulletsQuantity": 6},
                {"weaponType": "Bomb", "minBulletsQuantity": 3, "maxBulletsQuantity": 3}],
            "levelsToExcludeArrows": [1, 7, 9],
            "predefinedWeaponData": [
                {"levelIndex": 0, "weaponUsages": [
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Laser", "bulletsRangeType": "Unlimited"},
                    {"weaponUsage": "None"},
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Ball", "bulletsRangeType": "Fixed",
                     "bulletsQuantity": 9}]},
                {"levelIndex": 1, "isHardLevel": true, "weaponUsages": [
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Arrows"},
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Ball", "bulletsRangeType": "Unlimited"}]},
                {"levelIndex": 2, "weaponUsages": [
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Bomb"},
                    {"weaponUsage": "WeaponClass", "weaponClassIndex": 3}]},
                {"levelIndex": 3, "weaponUsages": [
                    {"weaponUsage": "WeaponClass", "weaponClassIndex": 2},
                    {"weaponUsage": "SpecificWeapon", "specificWeapon": "Ball"}]},
                {"levelIndex": 4, "weaponUsages": [{"weaponUsage": "SpecificWeapon", "specificWeapon": "Ball"}]},
                {"levelIndex": 7, "weaponUsages": [{"weaponUsage": "SpecificWeapon", "specificWeapon": "Arrows"}]}]})");
        Fields().Of(catalogue).Read(document.Root());
        for (const WeaponType weapon : {Ball, Arrows, Bomb}) DataManager::Instance()->AddOpenedWeapon(weapon);
    }

    BulletsInLevels catalogue;
};

TEST_F(Catalogue, DrawsOneOpenedWeaponOfEachClassFromTheSeed) {
    // From state 1 the draws are 270369 (odd: Arrows), 67634689 (1 modulo 3), then two for the bomb.
    EXPECT_EQ(catalogue.GetWeaponData(5, 0), (Loadout{{Arrows, 5}, {Bomb, 3}}));
    const std::uint32_t following = RandomGenerator::Instance()->NextUInt();
    RandomGenerator::Instance()->SetSeed(1);
    // Seed 0 must lead to the same state as SetSeed(1), and exactly four draws must have been
    // used: a weapon and a count for each of the two classes that had one opened.
    for (int draw = 0; draw < 4; ++draw) RandomGenerator::Instance()->NextUInt();
    EXPECT_EQ(RandomGenerator::Instance()->NextUInt(), following);

    // Level 9 excludes arrows, so Ball is the only opened weapon left in its class, whatever is
    // drawn.
    EXPECT_TRUE(catalogue.GetWeaponData(9, 1).Contains(Ball));
}

TEST_F(Catalogue, APredefinedLevelKeepsItsOrderAndNeedsNoUnlock) {
    // The laser is given although it was never opened, the None entry is skipped, and a fixed
    // count of 9 stands although the ball's range ends at 7.
    EXPECT_EQ(catalogue.GetWeaponData(0, 77), (Loadout{{Laser, Loadout::kUnlimited}, {Ball, 9}}));
    // Level 2 names the bomb directly and again through the third class, whose only member it is;
    // this is refused with an exception.
    EXPECT_THROW(catalogue.GetWeaponData(2, 77), AssetError);
}

TEST_F(Catalogue, AClassWithNothingOpenedDrawsNothingAndExcludedArrowsLeaveNothing) {
    for (std::uint32_t seed = 2; seed < 40; seed += 7) {
        // Equal loadouts for each seed also mean that the empty class used no draw: an extra one
        // would shift the ball's count.
        EXPECT_EQ(catalogue.GetWeaponData(3, seed), catalogue.GetWeaponData(4, seed));
    }
    // Arrows are this level's only entry and level 7 excludes them, so the loadout is empty rather
    // than refilled.
    EXPECT_TRUE(catalogue.GetWeaponData(7, 5).empty());
}

TEST_F(Catalogue, AHardLevelGivesOneWeaponBelowItsMaximum) {
    std::set<std::uint32_t> counts;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        const Loadout loadout = catalogue.GetWeaponData(1, seed);
        EXPECT_EQ(loadout.size(), 1u);
        // Arrows are listed first for this level but are excluded from it, which leaves the ball.
        counts.insert(loadout.Shots(Ball));
    }
    // The hard range 2 to 5 leaves out its maximum, unlike the ordinary range, and it applies
    // although the entry says Unlimited. Sixty seeds are enough to meet each of the three counts.
    EXPECT_EQ(counts, (std::set<std::uint32_t>{2, 3, 4}));
}

using ShippedCatalogue = WorldTest;

TEST_F(ShippedCatalogue, EveryLevelGetsALoadoutAndEveryWeaponIsUnlocked) {
    const BulletsInLevels& catalogue = BulletsInLevels::Instance();
    for (int level = 0; level < 70; ++level) {
        for (std::uint32_t seed = 1; seed < 20; ++seed) {
            // The product wraps at 32 bits. As the factor is odd, different seeds stay different
            // while being spread over the whole range.
            const Loadout loadout = catalogue.GetWeaponData(level, seed * 2654435761u);
            ASSERT_TRUE(!loadout.empty() && loadout.size() <= 3) << level;
            for (const auto [weapon, shots] : loadout) {
                ASSERT_GT(shots, 0u) << level;
                // Opening what was handed out lets later seeds and levels draw from it, as in a
                // real run, so the levels must be visited in ascending order.
                DataManager::Instance()->AddOpenedWeapon(weapon);
            }
        }
    }
    for (const auto [weapon, name] : EnumNames(Undefined)) {
        // Mine is expected never to be handed out; each of the others needs a template as well.
        const bool handedOut = weapon != Undefined && weapon != Mine;
        EXPECT_EQ(DataManager::Instance()->IsWeaponOpened(weapon), handedOut) << name;
        if (handedOut) {
            EXPECT_TRUE(catalogue.GetWeaponTemplate(weapon)) << name;
        }
    }
}

using ReadyWeapons = WorldTest;

TEST_F(ReadyWeapons, AreMadeOnePerShotAndTakenBackOnlyUnthrown) {
    ReadyWeaponCache cache;
    // Two arrow bundles are made, but one pistol for all its 40 shots, and nothing for an
    // unlimited weapon, which the caller has to make itself.
    cache.Prepare({{Arrows, 2}, {Pistol, 40}, {Laser, Loadout::kUnlimited}});
    EXPECT_FALSE(cache.Take(Laser, {}, 0, nullptr));
    const Handle<SceneObject> pistols = cache.Take(Pistol, {}, 0, nullptr);
    EXPECT_TRUE(pistols);
    EXPECT_FALSE(cache.Take(Pistol, {}, 0, nullptr));

    SceneObject& poppingLine = Spawn("scale: 1.2");
    SceneObject* unthrown = cache.Take(Arrows, {}, 0, &poppingLine);
    SceneObject* thrown = cache.Take(Arrows, {}, 0, &poppingLine);
    while (thrown->ChildCount() > 0) thrown->Child(0).SetParent(nullptr);
    // A bundle whose projectiles have left it is refused; only one that still has its children may
    // be used again.
    EXPECT_FALSE(cache.TryReturnUnused(Arrows, thrown));
    EXPECT_TRUE(cache.TryReturnUnused(Arrows, unthrown));
    EXPECT_EQ(cache.Take(Arrows, {}, 0, nullptr), unthrown);
    // It had been taken under a parent scaled by 1.2, which must leave no trace in its own scale.
    EXPECT_EQ(unthrown->Scale(), Vec2(1));

    // Preparing anew also destroys what was taken and not returned. The handle turns empty only
    // after a step, when the destruction has been carried out.
    cache.Prepare({});
    Step();
    EXPECT_FALSE(pistols);

    // One destroyed while it waited is passed over.
    cache.Prepare({{Ball, 2}});
    SceneObject* first = cache.Take(Ball, {}, 0, nullptr);
    SceneObject* second = cache.Take(Ball, {}, 0, nullptr);
    EXPECT_TRUE(cache.TryReturnUnused(Ball, first) && cache.TryReturnUnused(Ball, second));
    first->Destroy();
    EXPECT_EQ(cache.Take(Ball, {}, 0, nullptr), second);
    EXPECT_FALSE(cache.Take(Ball, {}, 0, nullptr));
}

TEST_F(ReadyWeapons, OneMadeWhenNoneWasReadyAndTakenBackIsDestroyedWithTheRest) {
    ReadyWeaponCache cache;
    cache.Prepare({{Arrows, 1}});
    const Handle<SceneObject> ready = cache.Take(Arrows, {}, 0, nullptr);
    // Made outside the cache, as when nothing is ready. Returning it hands it over, so that the
    // cache destroys it too.
    const Handle<SceneObject> made =
        Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(Arrows));
    EXPECT_TRUE(cache.TryReturnUnused(Arrows, made));
    EXPECT_TRUE(cache.TryReturnUnused(Arrows, ready));
    // The first returned is the first taken again.
    EXPECT_EQ(cache.Take(Arrows, {}, 0, nullptr), made);
    EXPECT_TRUE(cache.TryReturnUnused(Arrows, made));

    cache.DisposeAll();
    Step();
    EXPECT_FALSE(made);
    EXPECT_FALSE(ready);
}

}  // namespace
}  // namespace brivolt
