#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchWorld.h"
#include "engine/scene/Scene.h"

namespace brivolt {
namespace {

class Mover : public Component {
    void Update(float dt) override { Object().SetPosition(Object().Position() + Vec3(1, 2, 0) * dt); }
};

class Idler : public Component {};

/// Goals: at most 0.03 ms for a thousand movers and nothing for idlers, with no allocation.
template <class Behaviour>
void FrameOf(benchmark::State& state) {
    BenchWorld bench;
    for (int i = 0; i < state.range(); ++i) Scene::Create("Object").AddComponent<Behaviour>();
    bench.world.Step();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) bench.world.Step();
}
BENCHMARK(FrameOf<Mover>)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf<Idler>)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivolt
