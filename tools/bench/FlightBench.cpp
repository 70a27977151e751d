#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/Layers.h"
#include "game/objects/BumperWoodenController.h"
#include "support/Game.h"
#include "weapons/BulletController.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/PistolController.h"

namespace brivolt {
namespace {

using enum WeaponType;

constexpr Vec2 kAnchor{0, -7.5f};

/// Throws one of the weapon from the anchor, as the game controller does, and its projectiles fly.
void ThrowFromTheAnchor(WeaponType weapon, float degrees) {
    GameController& controller = *GameController::Instance();
    SceneObject& object = Scene::Instantiate(*BulletsInLevels::Instance().GetWeaponTemplate(weapon),
                                             {kAnchor, 0}, degrees - 90);
    if (weapon == Pistol) {
        controller.AddBulletToList(object.GetComponent<PistolController>().DoShot(DirectionAt(degrees)));
        object.Destroy();
        return;
    }
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& projectile = object.Child(index);
        projectile.GetComponent<BulletController>().Throw(DirectionAt(degrees), 1, index, true, false);
        controller.AddBulletToList(projectile);
    }
    object.Destroy();
}

void ThrowAll() {
    float degrees = 30;
    for (const WeaponType weapon : {Ball, Shuriken, Arrows, Pistol, Pistol})
        ThrowFromTheAnchor(weapon, degrees += 20);
}

bool AnyFlying() {
    for (const SceneObject* bullet : GameController::Instance()->allBullets()) {
        if (bullet && bullet->IsActiveInScene()) return true;
    }
    return false;
}

/// Goal: no allocation. Frames in which balls, a shuriken, arrows and pistol bullets fly and bounce off the
/// edges and the metal of a level whose lamps, bonuses and wood cannot be hit; the throws are not counted.
void FrameOfSteadyFlight(benchmark::State& state) {
    Game game({.level = 10});
    game.StartLevel();
    // Metal stays, to be bounced off; all that would break is out of reach.
    for (Collider* collider : Scene::Root().FindComponentsBelow<Collider>()) {
        const SceneObject& object = collider->Object();
        collider->SetEnabled(object.Layer() == Layers::kObstacles &&
                             !object.FindComponent<BumperWoodenController>());
    }
    game.Step();

    // The first flights fill the pools and the lists that effects join, as far as a flight needs.
    for (int round = 0; round < 3; ++round) {
        ThrowAll();
        while (AnyFlying()) game.Step();
    }

    AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) {
        if (!AnyFlying()) {
            state.PauseTiming();
            allocations.Pause();
            ThrowAll();
            // The throw's own frame, and the first one in flight, make what the flight needs.
            game.Step(2);
            allocations.Resume();
            state.ResumeTiming();
        }
        game.Step();
    }
}
BENCHMARK(FrameOfSteadyFlight)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivolt
