// All at 540 x 960. The CPU column is that of the whole process, the software rasteriser's threads included.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/levels/LampController.h"
#include "game/screenfit/EventDrivenRenderChain.h"
#include "platform/desktop/OffscreenContext.h"

namespace brivolt {
namespace {

constexpr Viewport kWindow{0, 0, 540, 960};

void InWholeProcess(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

struct Canvas540 {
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
    Canvas540 window;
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
    Canvas540 window;
    Scene::Create("Camera").AddComponent<Camera>().SetOrthographicSize(11);
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = Scene::Create("Sprite");
        object.SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-11.0f, 11.0f), Random::Range(-1.0f, 1.0f)});
        object.AddComponent<SpriteRenderer>().SetSprite(SpriteAtlas::Find(i % 2 ? "effects/spark" : "effects/shard1"));
    }
    window.Redraw();
    for ([[maybe_unused]] auto frame : state) window.Redraw();
    state.counters["drawCalls"] = window.renderer.drawCalls();
}
BENCHMARK(DrawThousandSprites)->Apply(InWholeProcess);

void DrawWall(benchmark::State& state) {
    BenchWorld bench;
    Canvas540 window;
    Scene::Instantiate(Resources::Require<Template>("templates/stage/Stage"));
    window.Redraw();
    for ([[maybe_unused]] auto frame : state) window.Redraw();
}
BENCHMARK(DrawWall)->Apply(InWholeProcess);

void DrawLevel(benchmark::State& state) {
    BenchWorld bench;
    Canvas540 window;
    auto& st = Scene::Instantiate(Resources::Require<Template>("templates/stage/Stage"));
    auto& l = Scene::Instantiate(Resources::Require<Template>("levels/butterfly"));
    l.Walk([](SceneObject& o) { if (o.Layer() == 9) o.SetLayer(8); });
    auto chains = st.FindComponentsBelow<Camera>();
    window.Redraw();
    for ([[maybe_unused]] auto frame : state) {
        if (state.range() == 2) { auto o = [] { auto& b = Scene::Create("b"); b.AddComponent<SpriteRenderer>().SetSprite(SpriteAtlas::Find("effects/flash")); return &b; }; 
        static SceneObject* p; if (!Scene::Root().Find("b")) p = o(); p->SetPosition({Random::Range(0.f,1.f),0,0}); window.renderer.Draw(kWindow, [](DrawList&){}); glFinish(); continue; }
        if (state.range()) { l.SetLocalRotation(Random::Range(0.f,1.f)); for (auto* c : chains) c->SetEnabled(true); }
        window.Redraw();
    }
}
BENCHMARK(DrawLevel)->Arg(0)->Arg(1)->Arg(2)->Apply(InWholeProcess);

}  // namespace
}  // namespace brivolt
