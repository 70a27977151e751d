// A whole level, from the press of the play button on the start screen to the win screen, run frame by frame
// without drawing, as a player with a steady hand would play it.

#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "support/Game.h"

namespace brivolt {
namespace {

constexpr int kFramesToAim = 14;       // for the aiming line to catch up with the finger
constexpr int kMostFrames = 60 * 600;  // a level that this way of playing cannot win still ends
constexpr int kFramesOfTheWinScreen = 120;

/// Of this thread alone, so that a core taken away by another program does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct SlowestFrame {
    double wall = 0;
    double cpu = 0;
    int frames = 0;
    int atFrame = 0;

    void Step(Driver& driver) {
        const auto wallBefore = std::chrono::steady_clock::now();
        const double cpuBefore = ThreadSeconds();
        driver.Step();
        const double took = ThreadSeconds() - cpuBefore;
        wall = std::max(wall,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count());
        if (took > cpu) atFrame = frames;
        cpu = std::max(cpu, took);
        ++frames;
    }
};

Vec2 FirstLitLamp(const Snapshot& now) {
    const auto lit = std::ranges::find(now.lamps, "On", &Snapshot::Lamp::state);
    return lit == now.lamps.end() ? Vec2(now.anchor.x, 0) : lit->at;
}

/// Plays the level that a fresh install is saved at, throwing at one lit lamp after another.
SlowestFrame PlayThrough(Game& game) {
    SlowestFrame slowest;
    Driver& driver = game.driver();
    const auto play = game.FindButton("BtnPlayPressed");
    if (!play) throw std::runtime_error("the start screen has no play button");
    driver.Down(*play);
    slowest.Step(driver);
    driver.Up();

    while (slowest.frames < kMostFrames) {
        const Snapshot now = game.Look();
        if (now.state == "Pass" || !now.popups.empty()) break;
        if (now.playable && now.projectiles.empty()) {
            driver.Down(now.anchor);
            slowest.Step(driver);
            // Pulled back, away from the lamp, as far as the line goes.
            driver.Move(now.anchor + Normalized(now.anchor - FirstLitLamp(now)) * Game::kFullPull * now.unit);
            for (int frame = 0; frame < kFramesToAim; ++frame) slowest.Step(driver);
            driver.Up();
        }
        slowest.Step(driver);
    }
    if (game.State() != "Pass") throw std::runtime_error("the level was not won: " + game.State());
    for (int frame = 0; frame < kFramesOfTheWinScreen; ++frame) slowest.Step(driver);
    return slowest;
}

/// Goal: no frame over 16 ms, the level's start included. Each run launches anew, so that the level is read
/// for the first time, on the level with that index.
void PlayLevelThrough(benchmark::State& state) {
    SlowestFrame slowest;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        Game game({.level = static_cast<int>(state.range())});
        game.RunUntil([&] { return game.FindButton("BtnPlayPressed").has_value(); });
        state.ResumeTiming();
        try {
            const SlowestFrame played = PlayThrough(game);
            slowest.wall = std::max(slowest.wall, played.wall);
            if (played.cpu > slowest.cpu) slowest = {slowest.wall, played.cpu, played.frames, played.atFrame};
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["slowestMs"] = slowest.cpu * 1000;
    state.counters["slowestWallMs"] = slowest.wall * 1000;
    state.counters["atFrame"] = slowest.atFrame;
    state.counters["frames"] = slowest.frames;
}
BENCHMARK(PlayLevelThrough)->Arg(3)->Arg(12)->Arg(30)->Arg(56)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brivolt
