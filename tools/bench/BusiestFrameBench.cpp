// The busiest moment of play: a crowded field of lamps, forty projectiles of every kind and all their
// effects.

#include <optional>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/physics/Collider.h"
#include "engine/pool/Pooler.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/effects/BreakeEffectController.h"
#include "game/levels/BreakEffectMeshCatalogRuntime.h"
#include "game/levels/LampBreakMeshCatalog.h"
#include "game/levels/LampController.h"
#include "game/levels/LevelController.h"
#include "game/objects/BonusController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "game/pools/PooledGameplayObject.h"
#include "support/Game.h"
#include "weapons/BulletController.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {
namespace {

using enum WeaponType;

constexpr int kLamps = 150;
constexpr int kProjectiles = 40;
constexpr int kFramesOfAThrow = 90;
constexpr int kFramesBetweenDrawings = 10;
constexpr Vec2 kAnchor{0, -7.5f};

// The largest pictures, laid over one another until the field holds enough lamps.
constexpr std::string_view kCrowd[] = {"locomotive", "bee", "bicycle", "pizza", "dinosaur", "burger"};

int Flying() {
    int flying = 0;
    for (const SceneObject* object : GameController::Instance()->allBullets()) {
        flying += object && object->IsActiveInScene() && !object->IsDoomed() &&
                  !object->GetComponent<BulletController>().frozen();
    }
    return flying;
}

/// Lit lamps of the given pictures; their own levels never end the one in play. Their splitters would make
/// more than forty projectiles, so their bonuses are left out.
void FillWithLamps(std::vector<Handle<SceneObject>>& field) {
    int lamps = 0;
    for (int i = 0; lamps < kLamps; ++i) {
        const std::string name(kCrowd[i % std::size(kCrowd)]);
        BreakEffectMeshCatalogRuntime::SetPendingCatalog(
            Resources::Load<LampBreakMeshCatalog>("levels/" + name + "_BreakMeshCatalog"));
        SceneObject& level = Scene::Instantiate(Resources::Require<Template>("levels/" + name));
        field.emplace_back(&level);
        for (LampController* lamp : level.FindComponentsBelow<LampController>()) {
            lamp->SwithOn(false);
            ++lamps;
        }
    }
    for (const Handle<SceneObject>& level : field) {
        for (LevelController* controller : level->FindComponentsBelow<LevelController>())
            controller->SetEnabled(false);
        for (BonusController* bonus : level->FindComponentsBelow<BonusController>())
            bonus->Object().Destroy();
    }
}

void Throw(WeaponType weapon, float degrees) {
    SceneObject& object = Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(weapon),
                                             {kAnchor, 0}, degrees - 90);
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& projectile = object.Child(index);
        projectile.GetComponent<BulletController>().Throw(DirectionAt(degrees), 1, index, true, false);
        GameController::Instance()->AddBulletToList(projectile);
    }
    object.Destroy();
}

/// One of each kind that flies, and balls until there are forty in the air once the splitting is done.
void ThrowEveryKind(Game& game) {
    float degrees = 40;
    for (const WeaponType weapon :
         {StuffedBall, SeparatingBall, Arrows, Shuriken, Boomerang, Crossbow, Bomb, ChainMine, Laser}) {
        Throw(weapon, degrees += 11);
    }
    game.Step(20);
    while (Flying() < kProjectiles) {
        Throw(Ball, degrees += 7);
        if (degrees > 140) degrees = 40;
    }
}

/// As a change of state does: what came from a pool goes back to it.
void Clear(std::vector<Handle<SceneObject>>& field) {
    for (SceneObject* bullet : GameController::Instance()->allBullets()) {
        if (bullet) PooledGameplayObject::ReleaseOrDestroy(*bullet);
    }
    GameplayPoolRegistry::ReleaseAll();
    for (SceneObject* level : field) {
        if (level) level->Destroy();
    }
    field.clear();
}

/// Goals: at most 0.25 ms a frame without drawing, at most 30 draw calls, and once the pools are warm no
/// allocation. Each round fills the field, throws, and runs the 1.5 s after the throw; the first three rounds
/// only warm the pools.
void BusiestFrameOfPlay(benchmark::State& state) {
    Game game({.level = 4});
    game.StartLevel();
    // The level's own lamps stay lit, or it would be won in the middle of the benchmark.
    for (Collider* collider : Scene::Root().FindComponentsBelow<Collider>()) collider->SetEnabled(false);
    // No level has so many lamps, nor so many bursts at once.
    Pooler::Instance()->SetPopulation(BreakeEffectController::PoolName, kLamps);

    std::vector<Handle<SceneObject>> field;
    const auto round = [&] {
        Clear(field);
        game.Step();
        FillWithLamps(field);
        game.Step();
        ThrowEveryKind(game);
    };
    // The warming rounds also count the draw calls, now and then: drawing in software would slow the timed
    // frames that follow it.
    int mostCalls = 0;
    for (int warming = 0; warming < 3; ++warming) {
        round();
        for (int frame = 0; frame < kFramesOfAThrow; frame += kFramesBetweenDrawings) {
            game.driver().Draw();
            glFinish();
            mostCalls = std::max(mostCalls, game.driver().drawCalls());
            game.Step(kFramesBetweenDrawings - 1);
        }
    }

    int frames = 0;
    int mostFlying = 0;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        if (frames++ % kFramesOfAThrow == 0) {
            state.PauseTiming();
            round();
            mostFlying = std::max(mostFlying, Flying());
            state.ResumeTiming();
        }
        const std::int64_t before = AllocationCounter::SoFar();
        game.Step();
        allocations += AllocationCounter::SoFar() - before;
    }
    state.counters["drawCalls"] = mostCalls;
    state.counters["projectiles"] = mostFlying;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BusiestFrameOfPlay)
    ->Iterations(benchmark::IterationCount{kFramesOfAThrow} * 4)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brivolt
