/*
 * Measures a frame of many moving objects together with circle casts against fixed polygons. The
 * drifters move themselves in the world's step, and the casts then start from their new positions.
 * Drifters have no collider, so the casts can only meet the polygons.
 */
#include <array>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"

namespace brivolt {
namespace {

Vec3 SomewhereInTheField() {
    return {Random::Range(-6.0f, 6.0f), Random::Range(-11.0f, 11.0f), 0};
}

/// Flies to and fro across the field.
class Drifter : public Component {
public:
    Vec2 velocity = DirectionAt(Random::Range(0.0f, 360.0f)) * 15.0f;

private:
    void Update(float dt) override {
        const Vec3 next = Object().LocalPosition() + Vec3(velocity * dt, 0);
        // The position past the border is kept and only the velocity turns. From x = 5.9 at 0.25 a
        // step, it goes to 6.15, and the next step of equal length brings it back to 5.9.
        if (std::abs(next.x) > 6 || std::abs(next.y) > 11) velocity = -velocity;
        Object().SetLocalPosition(next);
    }
};

/// 1,000 moving objects, 50 of which sweep a circle against 300 polygons. The goal is 45 us a frame.
void MovingObjectsAndCircleCasts(benchmark::State& state) {
    BenchWorld bench;
    for (int i = 0; i < 300; ++i) {
        SceneObject& polygon = Scene::Create("Polygon");
        polygon.SetPosition(SomewhereInTheField());
        polygon.SetRotation(Random::Range(0.0f, 360.0f));
        polygon.SetLocalScale({1, 0.2f});
        polygon.AddComponent<BoxCollider>();
    }
    std::vector<const Drifter*> casters;
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = Scene::Create("Drifter");
        object.SetPosition(SomewhereInTheField());
        const Drifter& drifter = object.AddComponent<Drifter>();
        if (i < 50) casters.push_back(&drifter);
    }

    // Room for more hits than there are polygons, made once so that the casts share it.
    std::array<Hit, 512> hits;
    const auto frame = [&] {
        bench.world.Step();
        for (const Drifter* caster : casters) {
            const Sweep sweep =
                Sweep::Circle(caster->Object().Position(), 0.3f, Normalized(caster->velocity), 0.1f);
            // Keeps the compiler from dropping a cast whose result is not used.
            benchmark::DoNotOptimize(Physics::Cast(sweep, {}, hits));
        }
    };
    // One frame runs before the counter is made, so that what is allocated only the first time is
    // not counted.
    frame();
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
}
BENCHMARK(MovingObjectsAndCircleCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivolt
