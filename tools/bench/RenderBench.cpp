// All at 540 x 960. The CPU column is that of the whole process, the software rasteriser's threads included.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/Game.h"

namespace brivolt {
namespace {

constexpr Viewport kWindow{0, 0, 540, 960};

void InWholeProcess(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

struct BenchWindow {
    OffscreenContext context{kWindow.width, kWindow.height};
    Renderer renderer;

    void Redraw(const std::function<void(DrawList&)>& overlay = [](DrawList&) {}) {
        renderer.Invalidate();
        renderer.Draw(kWindow, overlay);
        glFinish();
    }
};

/// The yardstick for the others: one texture over the whole window, not even blended.
void DrawPlainPass(benchmark::State& state) {
    BenchWorld bench;
    BenchWindow window;
    const auto texture = Texture::Target({kWindow.width, kWindow.height});
    Material copy(std::make_shared<Shader>(Shader{"copy", "void main() { color = texture(picture, uv); }"}));
    copy.SetOpaque(true);
    const auto pass = [&](DrawList& list) {
        list.SetMaterial(&copy);
        list.AddQuad(texture.get(), {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}, {}, kWhite);
    };
    window.Redraw(pass);
    for ([[maybe_unused]] auto frame : state) window.Redraw(pass);
}
BENCHMARK(DrawPlainPass)->Apply(InWholeProcess);

/// Goal: one draw call.
void DrawThousandSprites(benchmark::State& state) {
    BenchWorld bench;
    BenchWindow window;
    Scene::Create("Camera").AddComponent<Camera>().SetOrthographicSize(11);
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = Scene::Create("Sprite");
        object.SetPosition(
            {Random::Range(-6.0f, 6.0f), Random::Range(-11.0f, 11.0f), Random::Range(-1.0f, 1.0f)});
        object.AddComponent<SpriteRenderer>().SetSprite(
            SpriteAtlas::Find(i % 2 ? "effects/spark" : "effects/shard1"));
    }
    window.Redraw();
    for ([[maybe_unused]] auto frame : state) window.Redraw();
    state.counters["drawCalls"] = window.renderer.drawCalls();
}
BENCHMARK(DrawThousandSprites)->Apply(InWholeProcess);

/// Goals: at most 2.5 plain passes a frame, in at most 30 calls. Draws the two seconds after a throw at a
/// lamp, on the level with that index.
void DrawFrameOfPlay(benchmark::State& state) {
    constexpr int kFramesOfAThrow = 120;
    std::optional<Game> game;
    int frames = 0;
    int mostCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        if (frames++ % kFramesOfAThrow == 0) {
            state.PauseTiming();
            game.emplace(Game::Options{.level = static_cast<int>(state.range()),
                                       .seed = static_cast<std::uint64_t>(frames)});
            game->StartLevel();
            game->RunFor(2);
            game->driver().Draw(20);
            game->ThrowAt(game->Look().lamps.front().at);
            game->driver().Draw();
            glFinish();
            state.ResumeTiming();
        }
        game->driver().Draw();
        glFinish();
        mostCalls = std::max(mostCalls, game->driver().drawCalls());
    }
    state.counters["drawCalls"] = mostCalls;
}
BENCHMARK(DrawFrameOfPlay)->Arg(5)->Arg(30)->Iterations(360)->Apply(InWholeProcess);

}  // namespace
}  // namespace brivolt
