/*
 * Throws weapons at lamps, planks, metal bars and splitters placed by hand, and checks headings,
 * what breaks and what is left over. A test sets up its targets, throws from kAnchor, runs the
 * game until something happens and then reads the bullets from Flying. Angles are in degrees and
 * 90 is straight up. Several checks rely on the order of Flying as well as on its content.
 */
#include <limits>

#include "engine/pool/Pooler.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/objects/BumperWoodenController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/FiringRange.h"
#include "weapons/PistolController.h"

namespace brivolt {
namespace {

using enum WeaponType;
using Projectiles = FiringRange;

int HealthOf(const SceneObject& plank) {
    return plank.GetComponent<BumperWoodenController>().health();
}

void ExpectHeadings(const std::vector<BulletController*>& flying, const std::vector<float>& degrees) {
    // A fatal failure leaves only this helper, but it does so before the loop can index past the
    // end of the shorter list.
    ASSERT_EQ(flying.size(), degrees.size());
    for (std::size_t i = 0; i < degrees.size(); ++i)
        EXPECT_NEAR(AngleOf(flying[i]->direction()), degrees[i], 0.1f);
}

TEST_F(Projectiles, BallsAndArrowsLeaveAsFans) {
    Throw(Ball, 80);
    Throw(Arrows, 90);
    // The ball's fan comes first, six degrees to each side of 80 and then 80 itself. The arrows
    // follow, fifteen degrees to each side of 90 and then 90. The headings are compared by
    // position, so the thrown direction has to be last in each fan.
    ExpectHeadings(Flying(), {74, 86, 80, 75, 105, 90});
}

TEST_F(Projectiles, ASquareBounceIsTiltedAndEndsOnTheEdge) {
    Throw(Shuriken, 0);
    const BulletController* shuriken = Flying().at(0);
    game.RunUntil([&] { return shuriken->direction().x < 0; });
    // Thrown level, the shuriken has no upward part of its own, so the 0.01 checked below comes
    // wholly from the bounce.
    EXPECT_NEAR(PositionOf(shuriken).x, 6.21f, 1e-4f);
    EXPECT_NEAR(shuriken->direction().y, 0.01f, 1e-4f);

    // Nearly level as it is, it is not left to go to and fro for minutes.
    RunUntilAllHaveEnded();
}

TEST_F(Projectiles, AShurikenCutsThroughLampsSticksInWoodAndFallsWithIt) {
    // The first two lamps stand before the plank, one of them half a unit beside the line of
    // flight. The third stands behind the plank and is spared only if the shuriken stops there.
    const SceneObject& first = Lamp({0, -3});
    const SceneObject& second = Lamp({0.5f, -1});
    SceneObject& plank = Plank({0, 2});
    const SceneObject& sheltered = Lamp({0, 4});
    Throw(Shuriken, 90);
    // A handle can still be asked once its object is gone, which the last check needs.
    const Handle<BulletController> shuriken = Flying().at(0);
    RunUntilAllHaveEnded();
    EXPECT_FALSE(first.IsActive() || second.IsActive());
    EXPECT_TRUE(sheltered.IsActive());
    EXPECT_EQ(HealthOf(plank), 2);
    EXPECT_TRUE(shuriken->frozen());

    // The wait above ends with the shuriken still stuck in the plank, so it takes the plank's
    // breaking to remove it.
    plank.GetComponent<BumperWoodenController>().SetHealth(0);
    game.RunFor(3);
    EXPECT_FALSE(shuriken);
}

TEST_F(Projectiles, ABulletComesBackOffTheLampItBreaksAndReturnsToItsPool) {
    // Both lamps stand right of the middle, the side from which the first pistol bullet leaves.
    const SceneObject& front = Lamp({0.36f, 0});
    const SceneObject& behind = Lamp({0.36f, 1});
    Throw(Pistol, 90);
    game.RunUntil([&] { return !front.IsActive(); });
    // Checked as soon as the front lamp goes out: the bullet already flies straight down, so it
    // cannot reach the lamp behind.
    ExpectHeadings(Flying(), {-90});
    RunUntilAllHaveEnded();
    EXPECT_TRUE(behind.IsActive());
    EXPECT_EQ(GameplayPoolRegistry::ActiveCount(GameplayPoolRegistry::PistolBullet), 0);
}

TEST_F(Projectiles, ThePistolsFireRightThenLeftAndEachBulletPointsAlongItsFlight) {
    SceneObject& pistols =
        Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(Pistol), {kAnchor, 0}, 0);
    game.Step();
    auto& controller = pistols.GetComponent<PistolController>();
    // The sprite is drawn pointing up, so its rotation is the heading less 90: 45 gives -45 and
    // 135 gives 45.
    const struct {
        float degrees;
        float side;  // of the muzzle, and against the shell's flight
        float sprite;
    } shots[] = {{90, 1, 0}, {45, -1, -45}, {135, 1, 45}};
    for (const auto& shot : shots) {
        const SceneObject& bullet = controller.DoShot(DirectionAt(shot.degrees));
        // Multiplying by the side lets one comparison serve both muzzles: left of the anchor the
        // offset is negative, and -1 makes it positive.
        EXPECT_GT((bullet.Position().x - kAnchor.x) * shot.side, 0) << shot.degrees;
        EXPECT_NEAR(bullet.Find("Face")->Rotation(), shot.sprite, 0.01f) << shot.degrees;

        // Shells of earlier shots may still be about, so the one at the end of the list is taken
        // for this shot's.
        const Handle<SceneObject> shell =
            Pooler::Instance()->ActiveObjects(GameplayPoolRegistry::Shell).back();
        const float ejectedAt = shell->Position().x;
        game.Step(3);
        EXPECT_LT((shell->Position().x - ejectedAt) * shot.side, 0) << shot.degrees;
    }
}

TEST_F(Projectiles, TheFiftiethBounceOffMetalIsTheLast) {
    // The bars lie 1.2 units above and below the anchor, so a shuriken thrown straight up goes to
    // and fro between them until its bounces run out.
    MetalBar(kAnchor + Vec2(0, 1.2f), 0, 4);
    MetalBar(kAnchor - Vec2(0, 1.2f), 0, 4);
    int bounces = 0;
    const Subscription counting =
        BulletController::OnBulletCollided.Subscribe([&](Vec2, bool) { ++bounces; });
    Throw(Shuriken, 90);
    RunUntilAllHaveEnded();
    EXPECT_EQ(bounces, 50);
}

TEST_F(Projectiles, AStuffedBallBurstsIntoARoughStar) {
    Lamp({0, 0});
    Throw(StuffedBall, 90, 0.5f);
    game.RunUntil([] { return Flying().at(0)->type() == Ball; });
    // The star is rough only at the top, with gaps of 51, 33 and 51 degrees between 20 and 155.
    // All other gaps are 45, also the one across 180 from 155 to -160, and the one from -25 back
    // to 20.
    ExpectHeadings(Flying(), {20, 71, 104, 155, -160, -115, -70, -25});
    EXPECT_EQ(Flying().at(0)->speedFactor(), 0.5f);
}

TEST_F(Projectiles, ASeparatingBallEndsAsFourSmallOnes) {
    Throw(SeparatingBall, 30);
    // The radius of a whole ball, read before it first separates. The halves of the second throw
    // are measured against it.
    const float radius = Flying().at(0)->DamageRadius();
    game.RunUntil([] { return Flying().size() == 4; });
    RunUntilAllHaveEnded();

    // The pool's members come out fresh the second time.
    Throw(SeparatingBall, 30);
    game.RunUntil([] { return Flying().size() == 2; });
    for (const BulletController* half : Flying()) {
        EXPECT_LT(half->DamageRadius(), radius);
        // Ties the radius to the scale: a half at scale 0.5 would need half the radius. A pooled
        // ball that kept a radius from its earlier use would not fit.
        EXPECT_FLOAT_EQ(half->DamageRadius(), radius * half->Object().Scale().x);
    }
}

// Each axis covers 16 * 0.7071 = 11.31 units. From x = 0 that passes the side and folds back to 2
// * 6.21 - 11.31 = 1.11, and from y = -7.5 it ends at 3.81.
TEST_F(Projectiles, ABombFliesOverEverythingAndIsMirroredAtTheSide) {
    // Sixteen units at 45 degrees, folded at x = 6.21.
    const Vec2 landing{1.11f, 3.81f};
    // Exactly on the path, three units right of and above the anchor, so only flying over it can
    // spare it.
    const SceneObject& passedOver = Lamp({3, -4.5f});
    const SceneObject& caught = Lamp(landing + Vec2(-2, 0));
    // Wood and metal lie equally far from the landing, one unit above and below, so it is the
    // material that decides which survives.
    const Handle<SceneObject> plank = Plank(landing + Vec2(0, 1));
    const Handle<SceneObject> bar = MetalBar(landing - Vec2(0, 1), 0, 9);
    Throw(Bomb, 45);
    game.RunUntil([&] { return !caught.IsActive(); });
    EXPECT_LT(glm::distance(PositionOf(Flying().at(0)), landing), 0.02f);
    RunUntilAllHaveEnded();
    EXPECT_TRUE(passedOver.IsActive());
    EXPECT_FALSE(plank);
    EXPECT_TRUE(bar);
}

TEST_F(Projectiles, AMineBreaksTheLampUnderItTwoSecondsAfterItIsDropped) {
    Throw(ChainMine, 90);
    game.RunUntil([] { return Flying().size() == 2; });
    // The lamp is placed only once the mine has been dropped, at the mine's own spot. The wait
    // starts at the drop, and 1.9 and 2.1 seconds bracket the two.
    const SceneObject& lamp = Lamp(PositionOf(Flying().at(1)));
    game.RunFor(1.9f);
    EXPECT_TRUE(lamp.IsActive());
    game.RunFor(0.2f);
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(Projectiles, AMinesOwnVibrationComesAfterTheViewsHeavyShakeAndABombsBefore) {
    const CountingHaptics& haptics = game.driver().haptics();
    const auto heavy = [&] { return haptics.Count(HapticPreset::HeavyImpact); };

    Throw(Bomb, 90, 0);
    const SceneObject& underBomb = Lamp(kAnchor + Vec2(0, 5));
    // Read after the throw, so that a vibration made by throwing is not counted.
    int before = heavy();
    game.RunUntil([&] { return !underBomb.IsActive(); });
    EXPECT_EQ(heavy(), before + 2);
    // The bomb has to be over before the mine's counts are taken.
    RunUntilAllHaveEnded();

    Throw(ChainMine, 90);
    game.RunUntil([] { return Flying().size() == 2; });
    const SceneObject& underMine = Lamp(PositionOf(Flying().at(1)));
    before = heavy();
    const int medium = haptics.Count(HapticPreset::MediumImpact);
    game.RunUntil([&] { return !underMine.IsActive(); });
    EXPECT_EQ(heavy(), before + 1);
    EXPECT_EQ(haptics.Count(HapticPreset::MediumImpact), medium + 1);
    // The counts alone give no order. The last one being medium shows that the heavy one came
    // before it.
    EXPECT_EQ(haptics.Last(), HapticPreset::MediumImpact);
}

TEST_F(Projectiles, ABoomerangCurvesBackOverTheMiddle) {
    for (const float side : {1.0f, -1.0f}) {
        // For side 1 the throw leaves at 80 degrees, to the right, and must be left of x = -1 half
        // a second later. For side -1 it leaves at 100 and the signs are reversed.
        Throw(Boomerang, 90 - side * 10);
        game.RunFor(0.5f);
        EXPECT_LT(PositionOf(Flying().at(0)).x * side, -1);
        RunUntilAllHaveEnded();
    }
}

TEST_F(Projectiles, ABoltSplitsWoodAndIsTurnedOnlyByMetalInItsLine) {
    const Handle<SceneObject> plank = Plank({0, -3});
    // This bar stands 0.8 units beside the bolt's line and must not turn it. The next one lies
    // across the line at 45 degrees and mirrors a heading of 90 to 2 * 45 - 90 = 0.
    MetalBar({0.8f, 0}, 0, 1);
    MetalBar({0, 3}, 45, 3);
    Throw(Crossbow, 90);
    game.RunUntil([] { return Flying().at(0)->direction().y < 0.5f; });
    ExpectHeadings(Flying(), {0});
    EXPECT_FALSE(plank);
}

TEST_F(Projectiles, ALaserIsMirroredByMetalUnlessWoodComesFirst) {
    MetalBar({0, 3}, 45, 3);
    // The bar turns the beam from straight up to level, towards this lamp and away from the one
    // above.
    const SceneObject& beside = Lamp({4, 2.7f});
    const SceneObject& above = Lamp({0, 7});
    Throw(Laser, 90);
    EXPECT_FALSE(beside.IsActive());
    EXPECT_TRUE(above.IsActive());

    // With wood ahead of the bar the beam is no longer turned: it goes on through the metal and
    // breaks the lamp that the first shot left alone.
    const SceneObject& plank = Plank({0, 0});
    Throw(Laser, 90);
    EXPECT_FALSE(above.IsActive());
    EXPECT_EQ(HealthOf(plank), 2);
}

TEST_F(Projectiles, ALaserWhoseLastShotEndedOnMetalIsTurnedByItAgain) {
    // The beam runs to and fro between the two, and its twenty-fifth segment ends on the upper one.
    MetalBar(kAnchor + Vec2(0, 2.5f), 0, 2);
    MetalBar(kAnchor - Vec2(0, 2.5f), 0, 2);
    // Beyond the upper bar, so it goes out if a beam passes through that bar.
    const SceneObject& sheltered = Lamp({0, 0});
    SceneObject& weapon =
        Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(Laser), {kAnchor, 0}, 0);
    game.Step();
    // Both shots come from one controller, because the second must not be affected by where the
    // first one ended. The upper bar is also the first thing the second beam meets.
    auto& laser = weapon.Child(0).GetComponent<BulletController>();
    for (int shot = 0; shot < 2; ++shot) {
        laser.Throw({0, 1}, 1, 0, true, false);
        game.RunFor(0.5f);
    }
    EXPECT_TRUE(sheltered.IsActive());
    weapon.Destroy();
}

TEST_F(Projectiles, ALaserDrawsAtMostTwentyFiveSegments) {
    // Nearly level, the beam climbs little at each crossing and so has enough sides to meet.
    // Twenty-five segments in a row have 24 joints, hence one stick fewer than rays.
    Throw(Laser, 2);
    EXPECT_EQ(GameplayPoolRegistry::ActiveCount(GameplayPoolRegistry::LaserRay), 25);
    EXPECT_EQ(GameplayPoolRegistry::ActiveCount(GameplayPoolRegistry::LaserStick), 24);
}

TEST_F(Projectiles, ASplitterCopiesEveryKindThatFlies) {
    // A splitter turns one projectile into three. A single one therefore gives 3, and a fan of
    // three of which one is split gives 2 + 3 = 5. The splitter for the bomb stands where it
    // lands, 16 units above the anchor.
    struct Case {
        WeaponType weapon;
        Vec2 splitter;
        WeaponType copied;
        long expected;
    };
    const Case cases[] = {
        {Pistol, {0.4f, 0}, Pistol, 3},        {Ball, {0, 3}, Ball, 5},
        {Shuriken, {0, 0}, Shuriken, 3},       {Bomb, {0, 8.5f}, Bomb, 3},
        {Boomerang, {0.2f, -5}, Boomerang, 3}, {SeparatingBall, {0, 0}, SeparatingBall, 3},
        {Arrows, {0, 0}, Arrows, 5},           {StuffedBall, {0, 0}, StuffedBall, 3},
        {Crossbow, {0, 0}, Crossbow, 3},       {ChainMine, {0, -4}, ChainMine, 3},
        {ChainMine, {1.9f, -1.2f}, Mine, 6},  // beside the first mine, with three more lying about
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(NameOf(each.copied));
        const Handle<SceneObject> splitter = TimesThree(each.splitter);
        Throw(each.weapon, 90);
        // The splitter is used up by its first copy, and its handle then turns empty.
        game.RunUntil([&] { return !splitter; });
        EXPECT_EQ(std::ranges::count(Flying(), each.copied, &BulletController::type), each.expected);
        RunUntilAllHaveEnded();
    }
}

TEST_F(Projectiles, ALeavingOfTheLevelEndsThoseThrownAndLeavesTheLoadedOne) {
    SceneObject& loaded =
        Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(Ball), {kAnchor, 0}, 0);
    Throw(Ball, 90);
    ASSERT_FALSE(Flying().empty());
    GameController::OnGameResetted.Raise();
    // Gives the game a step to carry out the removals before they are checked.
    game.Step();
    EXPECT_TRUE(Flying().empty());
    // Being active would not be enough, as an object can be doomed as well.
    EXPECT_TRUE(loaded.IsActive() && !loaded.IsDoomed());
    EXPECT_GT(loaded.ChildCount(), 0);
}

TEST_F(Projectiles, OneWhosePositionIsNotANumberIsGoneAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const WeaponType weapon : {Pistol, Ball, Shuriken, SeparatingBall, Arrows, StuffedBall, Crossbow,
                                    ChainMine, Boomerang, Bomb}) {
        Throw(weapon, 90);
        // Comparisons such as x > limit are false for NaN, so a plain check of the bounds would
        // let such a bullet fly on for good.
        for (BulletController* bullet : Flying()) bullet->Object().SetPosition({nan, nan, 0});
        game.Step();
        EXPECT_TRUE(Flying().empty()) << NameOf(weapon);
    }
}

}  // namespace
}  // namespace brivolt
