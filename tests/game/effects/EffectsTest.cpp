/*
 * Plays the game's short-lived effects in a simulated world and checks how they look on the way
 * and what is left at the end. The fixture spawns a Pooler with the effect templates; a test then
 * takes an object from a pool or spawns one directly, starts it, and lets Step or RunFor move time
 * on. Pooled effects must turn inactive by themselves, while the spawned splinters and flashes
 * must be destroyed.
 */
#include "core/DataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Pooler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "game/effects/BreakeEffectController.h"
#include "game/effects/EffectController.h"
#include "game/effects/LaserFlashController.h"
#include "game/effects/ParticleFlashSpriteSpawner.h"
#include "game/effects/ShellController.h"
#include "game/effects/SplinterController.h"
#include "game/effects/SplinterController2.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

class Effects : public WorldTest {
protected:
    // GoogleTest builds a new fixture for each test, so the pools are registered afresh every
    // time. Their names have to match those that the controllers and GameplayPoolRegistry ask for.
    Effects() {
        Spawn(R"(
            Pooler:
              pools:
                - {name: BreakeEffect, template: templates/effects/BreakeEffect}
                - {name: GameplaySparkles, template: templates/effects/SparklesEffect}
                - {name: GameplayCollide, template: templates/effects/CollideEffect}
                - {name: GameplayBoom, template: templates/effects/BoomEffect}
                - {name: GameplayPistolShot, template: templates/effects/PistolShot}
                - {name: GameplayShell, template: templates/effects/Shell})");
    }

    static SceneObject& TakeBurst() {
        return Pooler::Instance()->Take(BreakeEffectController::PoolName, {}, 0);
    }
};

TEST_F(Effects, ABurstIsSizedByItsLampTintedByTheThemeAndReturnsByItself) {
    const auto& collider =
        Spawn("PolygonCollider: {pieces: [[0, 0, 1.2, 0, 1.2, 0.7]]}").GetComponent<PolygonCollider>();
    const Mesh mesh{.vertices = {{0, 0}, {1.2f, 0}, {1.2f, 0.7f}}, .indices = {0, 1, 2}};
    SceneObject& burst = TakeBurst();
    burst.GetComponent<BreakeEffectController>().PlayFromCollider(&collider, &mesh);
    Step();
    const std::span<Particle> shards = burst.GetComponent<ParticleSystem>().Particles();
    ASSERT_EQ(shards.size(), 3u);
    EXPECT_EQ(shards[0].startColor, DataManager::Instance()->activeColorScheme().mainColor);
    RunFor(1.5f);
    EXPECT_FALSE(burst.IsActive());

    const LogCapture log;
    // Without a mesh the burst must go back to its pool at once: no step runs before the pool is
    // checked. The check also needs the first burst to have returned, which RunFor has seen to.
    TakeBurst().GetComponent<BreakeEffectController>().PlayFromCollider(&collider, nullptr);
    EXPECT_EQ(log.Count("[BreakeEffect] A collider and a generated mesh are required."), 1);
    EXPECT_TRUE(Pooler::Instance()->ActiveObjects(BreakeEffectController::PoolName).empty());
}

TEST_F(Effects, FlashPlansKeepTheirWindowAndSpacingAndDependOnTheSeedAlone) {
    using Plan = ParticleFlashSpriteSpawner::FlashPlan;
    // A plan must draw from its own seed and leave the shared generator as it was, or spawning an
    // effect would change later random choices in the game.
    const Random::State before = Random::Save();
    for (std::uint32_t seed = 10; seed <= 1000; seed += 10) {
        const Plan plan(seed, 0.2f, 0.5f, 1, 3, 0.08f);
        const std::span<const float> times = plan.Times();
        ASSERT_TRUE(!times.empty() && times.size() <= 3);
        EXPECT_TRUE(times.front() >= 0.2f && times.back() <= 0.5f);
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.08f);
        // The second plan is a temporary, but it lives until the end of the full expression, so
        // the times can still be read during the comparison.
        EXPECT_TRUE(std::ranges::equal(times, Plan(seed, 0.2f, 0.5f, 1, 3, 0.08f).Times()));
    }
    // Spacing wins over the wanted count: the window from 0.3 to 0.35 is only 0.05 wide, so with
    // 0.08 between flashes one of the three fits. With no spacing, all six fit below.
    EXPECT_EQ(Plan(10, 0.3f, 0.35f, 3, 3, 0.08f).Times().size(), 1u);
    EXPECT_EQ(Plan(10, 0, 1, 6, 6, 0).Times().size(), 6u);
    EXPECT_EQ(Random::Save(), before);
}

TEST_F(Effects, AParticleThatJumpsPastTwoPlannedTimesFlashesTwiceAndShinesInMidlife) {
    SceneObject& object = Spawn(R"(
        ParticleSystem: {playOnEnable: true, burst: 1, lifetime: 10, startColor: "#ff0000"}
        ParticleFlashSpriteSpawner: {basePS: ., flashPS: Flash, everyNth: 1, flashCountMin: 2, flashCountMax: 2}
        ParticleFlashMidlife: {everyNth: 1}
        children: [{name: Flash, ParticleSystem: {}}])");
    Step();
    Particle& particle = object.GetComponent<ParticleSystem>().Particles()[0];
    // Of a lifetime of 10, 4.9 left means an age of 5.1. The particle thus leaps over both planned
    // flashes and just past its midlife in one go, and neither flash may be lost.
    particle.remainingLifetime = 4.9f;
    Step(2);
    EXPECT_EQ(object.Child(0).GetComponent<ParticleSystem>().Particles().size(), 2u);
    EXPECT_EQ(particle.startColor, kWhite);
    RunFor(0.3f);
    EXPECT_EQ(particle.startColor, (Color{1, 0, 0, 1}));
}

TEST_F(Effects, EveryPooledEffectEndsThroughRemoveSelfEachTimeItIsTaken) {
    using Pools = GameplayPoolRegistry;
    for (const std::string_view pool : {Pools::Sparkles, Pools::Collide, Pools::Boom, Pools::PistolShot}) {
        int finished = 0;
        std::vector<Subscription> listeners;
        for (int use = 1; use <= 2; ++use) {
            SceneObject* effect = Pools::Spawn(pool, {}, 0);
            // The subscription of the first use is still held during the second, yet the total
            // must equal the number of uses. An effect taken again may therefore add only one
            // call, not one for each listener so far.
            listeners.push_back(
                effect->GetComponent<EffectController>().Finished.Subscribe([&] { ++finished; }));
            Step(4);
            EXPECT_EQ(Pools::ActiveCount(pool), 1) << pool;
            RunFor(1);
            EXPECT_EQ(finished, use) << pool;
            EXPECT_EQ(Pools::ActiveCount(pool), 0) << pool;
        }
    }
}

TEST_F(Effects, AShellFliesUpAndAsideAndGrowsUntilItReturns) {
    SceneObject& shell = *GameplayPoolRegistry::Spawn(GameplayPoolRegistry::Shell, {}, 0);
    shell.GetComponent<ShellController>().AnimateWithDirection(-1, 0);
    Step(5);
    EXPECT_TRUE(shell.Position().x < -0.8f && shell.Position().y > 0.4f);
    Step(12);
    EXPECT_GT(shell.LocalScale().x, 1.8f);
    Step(8);
    EXPECT_FALSE(shell.IsActive());
    EXPECT_EQ(shell.GetComponent<SpriteRenderer>().color(), kWhite);
}

TEST_F(Effects, SplintersFlyOutwardsAndLikeFlashesRemoveThemselves) {
    SceneObject& blast = Spawn(R"(
        children:
          - {SpriteRenderer: {}, SplinterController: {directionAngle: 30, spriteRenderer: .}}
          - {position: [-0.2, 0], SplinterController2: {}}
          - {SpriteRenderer: {}, LaserFlashController: {flash: .}})");
    // Handles are used because the three objects destroy themselves; a handle then tests false,
    // where a reference would dangle.
    const Handle<SceneObject> splinter = blast.Child(0);
    const Handle<SceneObject> piece = blast.Child(1);
    const Handle<SceneObject> flash = blast.Child(2);
    // The added 60 degrees and the directionAngle of 30 make 90, which is straight up. Hence x
    // stays near 0 below while y grows to about 3.1.
    splinter->GetComponent<SplinterController>().AnimateWithAddRotation(60);
    piece->GetComponent<SplinterController2>().AnimateWithAddRotation();
    flash->GetComponent<LaserFlashController>().FadeOutAndDestroy(0.4f);

    Step(17);
    EXPECT_NEAR(splinter->Position().x, 0, 0.001f);
    EXPECT_NEAR(splinter->Position().y, 3.1f, 0.35f);
    EXPECT_NEAR(piece->Position().x, -9.2f, 2.75f);
    EXPECT_LT(flash->GetComponent<SpriteRenderer>().color().a, 0.5f);
    Step(17);
    EXPECT_FALSE(splinter || piece || flash);
}

}  // namespace
}  // namespace brivolt
