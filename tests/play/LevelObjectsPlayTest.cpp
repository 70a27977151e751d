/*
 * Checks bonuses, bumpers and obstacles inside real levels. Each test starts a level known to hold
 * the objects it needs, finds them below the level's object, and breaks a bonus directly instead
 * of aiming at it. The effect is then read from the running game after a few steps, or after a
 * restart for what must be saved.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "game/objects/BonusController.h"
#include "game/objects/BumperWoodenController.h"
#include "game/objects/ObstacleController.h"
#include "support/Game.h"
#include "support/UseLoadout.h"
#include "weapons/BulletController.h"

namespace brivolt {
namespace {

using testing::SizeIs;

constexpr int kCastle = 17;     // wood, metal, a battery, a diamond and an x3
constexpr int kButterfly = 26;  // two diamonds

template <class T>
std::vector<T*> InLevel() {
    return GameController::Instance()->levelController()->Object().FindComponentsBelow<T>();
}

// Collected anew on each call, so a later call reflects bonuses that have gone since.
std::vector<BonusController*> Bonuses(BonusType type) {
    std::vector<BonusController*> bonuses = InLevel<BonusController>();
    std::erase_if(bonuses, [&](const BonusController* bonus) { return bonus->type() != type; });
    return bonuses;
}

TEST(LevelObjectsInPlay, PlaceholdersBecomeRealAndABatteryDimsTheRoom) {
    Game game({.level = kCastle});
    game.StartLevel();
    ASSERT_FALSE(InLevel<BumperWoodenController>().empty());
    for (const BumperController* bumper : InLevel<BumperController>()) {
        // The comparison works both ways: a wooden bumper must have the component, and one that is
        // not wooden must lack it.
        EXPECT_EQ(bumper->wooden(), bumper->Object().FindComponent<BumperWoodenController>() != nullptr);
    }
    ASSERT_THAT(Bonuses(BonusType::Battery), SizeIs(1));

    Bonuses(BonusType::Battery)[0]->BreakBonus(nullptr);
    game.RunFor(0.5f);
    EXPECT_GT(GameController::Instance()->levelController()->energyPercent(), 0);
    EXPECT_LT(InLevel<ObstacleController>().at(0)->Object().GetComponent<SpriteRenderer>().color().r, 0.98f);
}

TEST(LevelObjectsInPlay, ASplitterFansAProjectileOut) {
    Game game({.level = kCastle});
    UseLoadout(kCastle, {{WeaponType::Ball, 2}});
    game.StartLevel();
    game.Throw({0, 1});
    game.RunUntil([&] { return !game.Look().projectiles.empty(); });
    game.Step(10);
    const std::size_t thrown = game.Look().projectiles.size();
    Bonuses(BonusType::X3)
        .at(0)
        ->BreakBonus(GameController::Instance()->allBullets().at(0)->FindComponent<BulletController>());
    game.Step(3);
    // The projectile that hits is replaced by three, so one in flight becomes 1 - 1 + 3 = 3.
    EXPECT_EQ(game.Look().projectiles.size(), thrown - 1 + 3);
}

TEST(LevelObjectsInPlay, ACollectedDiamondStaysAwayAndTheOtherKeepsItsId) {
    Game game({.level = kButterfly});
    game.StartLevel();
    const int gems = game.Gems();
    Bonuses(BonusType::Diamond).at(0)->BreakBonus(nullptr);
    game.Step();

    game.Restart();
    game.StartLevel();
    EXPECT_EQ(game.Gems(), gems + 1);
    ASSERT_THAT(Bonuses(BonusType::Diamond), SizeIs(1));
    // The diamond left over is still number 1 of level 26; it isn't renumbered to 0 now that it is
    // alone.
    EXPECT_EQ(Bonuses(BonusType::Diamond)[0]->gemId, "26:1");
}

}  // namespace
}  // namespace brivolt
