/*
 * Times the loading of a large level in a world that has not loaded it before. Each iteration
 * builds a new world with the clock paused, then times the catalog, the level and one step
 * together.
 */
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/levels/BreakEffectMeshCatalogRuntime.h"
#include "game/levels/LampBreakMeshCatalog.h"
#include "platform/Preferences.h"

namespace brivolt {
namespace {

/// Reading one of the largest levels for the first time, building it and running its first frame.
void LoadOfALargeLevel(benchmark::State& state) {
    // Declared before the world, so that it outlives it.
    MemoryPreferences preferences;
    std::optional<BenchWorld> bench;
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        bench.emplace().world.Provide<Preferences>(preferences);
        // Another level is loaded and stepped first, so that work needed only once per world by
        // both is not timed.
        Scene::Instantiate(Resources::Require<Template>("levels/menuLogo"));
        bench->world.Step();
        state.ResumeTiming();

        BreakEffectMeshCatalogRuntime::SetPendingCatalog(
            Resources::Load<LampBreakMeshCatalog>("levels/locomotive_BreakMeshCatalog"));
        Scene::Instantiate(Resources::Require<Template>("levels/locomotive"));
        bench->world.Step();
    }
}
BENCHMARK(LoadOfALargeLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace brivolt
