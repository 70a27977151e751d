#include <benchmark/benchmark.h>

#include "audio/AudioSettings.h"
#include "audio/SoundController.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchWorld.h"
#include "platform/Preferences.h"
#include "platform/desktop/Speakers.h"

namespace brivolt {
namespace {

/// Goal: a few microseconds for the game's thread, with no allocation.
void FrameThatPlaysAnEffect(benchmark::State& state) {
    Speakers speakers;
    MemoryPreferences preferences;
    BenchWorld bench;
    bench.world.Provide<AudioOutput>(speakers);
    bench.world.Provide<Preferences>(preferences);
    SoundController::Instance()->Initialize();
    for (int frame = 0; frame < 40; ++frame) {
        AudioSettings::PlayGameEffect(GameEffect::LampBreak);
        bench.world.Step();
    }

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto frame : state) {
        AudioSettings::PlayGameEffect(GameEffect::LampBreak);
        bench.world.Step();
    }
}
// Few enough that the orders fit their queue while the device is still opening.
BENCHMARK(FrameThatPlaysAnEffect)->Iterations(80)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivolt
