/*
 * Throws each weapon at many angles into a crowded set of targets and follows the projectiles
 * until none is flying. Positions are compared from step to step, so that passing through a metal
 * bar between two steps is noticed as well. A last throw is cut short by winning the level, after
 * which the pools must have no active members.
 */
#include <map>

#include <fmt/format.h>

#include "engine/pool/Pooler.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/effects/BreakeEffectController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "weapons/FiringRange.h"

namespace brivolt {
namespace {

using enum WeaponType;

struct Bar {
    Vec2 center;
    float degrees;
    float length;

    /// Through its middle line, clear of the ends, around which a projectile may be pushed.
    bool IsCrossed(Vec2 from, Vec2 to) const {
        from = Rotated(from - center, -degrees);
        to = Rotated(to - center, -degrees);
        // Only a strict change of sides goes on, which also keeps the divisor below from being
        // zero.
        if (from.y * to.y >= 0) return false;
        return std::abs(Lerp(from.x, to.x, from.y / (from.y - to.y))) < length / 2 - 0.2f;
    }
};

// A roof, a bar that meets the side edge, and two that make a corner.
constexpr Bar kBars[] = {{{-1, 7}, 0, 5}, {{5, 1}, 20, 3}, {{-4, 2}, 90, 3}, {{-2.8f, 3.5f}, 0, 2.8f}};

class EveryThrow : public FiringRange, public testing::WithParamInterface<WeaponType> {
protected:
    void SetUpTargets() {
        ClearTargets();
        for (const Bar& bar : kBars) MetalBar(bar.center, bar.degrees, bar.length);
        for (const Vec2 at : {Vec2(-3, -3), Vec2(0.5f, 0), Vec2(3, 5), Vec2(-1, 6)}) TimesThree(at);
        for (const Vec2 at : {Vec2(3, -3), Vec2(-1, 2)}) Plank(at, 15);
        // Twelve lamps, 30 degrees apart, on a circle of radius 3.2 around (0, 3).
        for (int i = 0; i < 12; ++i) Lamp(Vec2(0, 3) + DirectionAt(30.0f * static_cast<float>(i)) * 3.2f);
    }

    void FollowToTheEnd() {
        // These two are not checked against the bars, but they must still end in time.
        const bool fliesOver = GetParam() == Bomb || GetParam() == ChainMine;
        std::map<const BulletController*, Vec2> before;
        for (const double start = Time::Now(); !Flying().empty(); game.Step()) {
            // A failed ASSERT leaves only this method; the sweep then goes on with its next throw.
            ASSERT_LT(Time::Now() - start, 30);
            std::map<const BulletController*, Vec2> now;
            for (const BulletController* bullet : Flying()) {
                const Vec2 to = now[bullet] = PositionOf(bullet);
                const auto from = before.find(bullet);
                // A long jump is a pool's member that has been taken again.
                if (fliesOver || from == before.end() || glm::distance(from->second, to) > 1.5f) continue;
                for (const Bar& bar : kBars)
                    ASSERT_FALSE(bar.IsCrossed(from->second, to)) << to.x << ", " << to.y;
            }
            // Replaced as a whole, so a projectile that has ended is forgotten and one that
            // appears has no earlier position to compare with.
            before = std::move(now);
        }
    }
};

TEST_P(EveryThrow, EndsWithoutPassingThroughMetalAndLeavesThePoolsFull) {
    // From 27 to 153 degrees in steps of 4.5 makes 29 angles, each with a weak and a full throw:
    // 58 throws per weapon, each with fresh targets. The step is exact in binary, so the last
    // angle is reached.
    for (float degrees = 27; degrees <= 153; degrees += 4.5f) {
        for (const float strength : {0.05f, 1.0f}) {
            // The failing check sits in a helper, so the trace is what tells which throw it was.
            SCOPED_TRACE(fmt::format("{} degrees at strength {}", degrees, strength));
            SetUpTargets();
            Throw(GetParam(), degrees, strength);
            FollowToTheEnd();
        }
    }

    SetUpTargets();
    Throw(GetParam(), 88);
    bool switched = false;
    const Subscription watching = GameController::OnGameResetted.Subscribe([&] { switched = true; });
    // The level is won while the throw is still under way, so what is flying has to be returned by
    // the reset and not by its own end.
    GameController::Instance()->PassLevel();
    game.RunUntil([&] { return switched; });
    EXPECT_TRUE(Flying().empty());
    for (const std::string_view pool : GameplayPoolRegistry::PoolNames) {
        EXPECT_EQ(GameplayPoolRegistry::ActiveCount(pool), 0) << pool;
    }
    for (const std::string_view pool :
         {BreakeEffectController::PoolName, std::string_view("BoomerangShadow")})
        EXPECT_TRUE(Pooler::Instance()->ActiveObjects(pool).empty()) << pool;
}

// Each weapon becomes a test of its own, named after its enumerator, so one can be run alone.
INSTANTIATE_TEST_SUITE_P(Weapons, EveryThrow,
                         testing::Values(Pistol, Ball, Shuriken, Bomb, Boomerang, SeparatingBall, Arrows,
                                         StuffedBall, Crossbow, ChainMine, Laser),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace brivolt
