/*
 * Renders small scenes into an offscreen window and judges them by the pixels read back, by the
 * number of draw calls and by whether Draw says it drew. The scenes cover sorting, skipping frames
 * that look the same, repainting just the changed part, light that is rendered on request, and
 * faults in shaders and pictures. Frames are stepped and drawn separately, so a test can let
 * frames pass without drawing them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gles/Device.h"
#include "engine/resources/AssetError.h"
#include "game/screenfit/EventDrivenRenderChain.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

class Drawing : public WorldTest {
protected:
    static constexpr PixelSize kSize{108, 192};

    // The size is set before a test spawns its scene, so camera and window agree on it.
    Drawing() { PerWorld<Screen>().size = kSize; }

    bool Draw(Viewport viewport = {0, 0, kSize.x, kSize.y}) {
        // The callback adds nothing, so what appears comes from the scene alone.
        return renderer.Draw(viewport, [](DrawList&) {});
    }

    /// Counted from the centre of the window.
    static glm::ivec3 Pixel(int x, int y) {
        const std::vector<std::uint8_t> pixels = gles::Device::ReadWindow(kSize);
        // Four bytes make a pixel and rows follow one another: Pixel(0, 0) is (96 * 108 + 54) * 4
        // = 41688.
        const int at = ((kSize.y / 2 + y) * kSize.x + kSize.x / 2 + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    // Declared before the renderer, the context exists when the renderer is made and is still
    // there when it is destroyed.
    OffscreenContext context{kSize.x, kSize.y};
    Renderer renderer;
};

TEST_F(Drawing, SortsByOrderThenZAndLeavesOutOtherLayers) {
    // With half the height of 192 as orthographicSize, one unit is one pixel. Red wins by
    // sortingOrder although its z is largest; green and blue share an order, where the lower z
    // lies on top. The object in layer 9 has the highest order and still must not show.
    Spawn(R"(
        Camera: {orthographicSize: 96}
        children:
          - {position: [0, 0, 5], SpriteRenderer: {sprite: stage/white, size: 10, color: "#ff0000", sortingOrder: 1}}
          - {position: [0, 0, -1], SpriteRenderer: {sprite: stage/white, size: 30, color: "#00ff00"}}
          - {position: [0, 0, 0], SpriteRenderer: {sprite: stage/white, size: 500, color: "#0000ff"}}
          - {position: [0, 0, -9], layer: 9, SpriteRenderer: {sprite: stage/white, size: 500, sortingOrder: 9}})");
    Draw();
    EXPECT_EQ(Pixel(0, 0), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(10, 0), glm::ivec3(0, 255, 0));
    EXPECT_EQ(Pixel(50, 90), glm::ivec3(0, 0, 255));
    // The sprites differ in colour and size but go out in one batch.
    EXPECT_EQ(renderer.drawCalls(), 1);

    // The viewport covers rows 20 to 171, and the probed pixel is in row 96 + 90 = 186, which must
    // be black.
    Draw({0, 20, kSize.x, kSize.y - 40});
    EXPECT_EQ(Pixel(50, 90), glm::ivec3(0)) << "outside the viewport";
}

TEST_F(Drawing, PassesOverAFrameInWhichNothingVisibleChanged) {
    SceneObject& scene = Spawn(R"(
        Camera: {}
        children: [{SpriteRenderer: {sprite: stage/white}}, {layer: 9, SpriteRenderer: {sprite: stage/white}}])");
    EXPECT_TRUE(Draw());
    // Moving a sprite that the camera leaves out changes nothing in the picture, so Draw returns
    // false.
    scene.Child(1).SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(Draw());
    scene.Child(0).GetComponent<SpriteRenderer>().SetColor(kBlack);
    EXPECT_TRUE(Draw());
    // Invalidate makes the next Draw go ahead although the scene is the same.
    renderer.Invalidate();
    EXPECT_TRUE(Draw());
}

TEST_F(Drawing, APicturePatchedWhereItChangedIsTheSameAsOneDrawnWhole) {
    Spawn("use: templates/stage/Stage");
    Spawn("{position: [0, 0, -1], SpriteRenderer: {sprite: effects/ring}}");
    SceneObject& mover = Spawn("SpriteRenderer: {sprite: effects/flash}");
    Step();
    // In a copy of the picture, and in the window itself when it keeps its picture; letterboxed too.
    Renderer inPlace(true);
    for (const auto& [drawer, viewport] : {std::pair{&renderer, Viewport{0, 0, kSize.x, kSize.y}},
                                           std::pair{&inPlace, Viewport{0, 0, kSize.x, kSize.y}},
                                           std::pair{&inPlace, Viewport{0, 20, kSize.x, kSize.y - 40}}}) {
        SCOPED_TRACE(drawer == &renderer ? "in a copy" : "in place");
        const auto draw = [&] { return drawer->Draw(viewport, [](DrawList&) {}); };
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 6; ++i) {
                // The mover goes from x = -3 to 3.5. Its height stays at 0 in the first round and
                // climbs by 1 and then 2 a step, so the changed area differs from round to round.
                mover.SetLocalPosition({i * 1.3f - 3, static_cast<float>(i * round), 0});
                EXPECT_TRUE(draw());
            }
            const std::vector<std::uint8_t> patched = gles::Device::ReadWindow(kSize);
            // The same scene is now drawn whole, which gives the picture that the patched one has
            // to match.
            drawer->Invalidate();
            draw();
            // The grain of the wall may round either way.
            const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
            EXPECT_TRUE(std::ranges::equal(patched, gles::Device::ReadWindow(kSize), alike));
        }
    }
}

TEST_F(Drawing, ALampLightsTheWallEvenIfTheFrameThatAskedForItWasNeverDrawn) {
    const LogCapture log;
    SceneObject& stage = Spawn("use: templates/stage/Stage");
    Step(5);
    Draw();
    const glm::ivec3 dark = Pixel(8, 0);

    Spawn(R"({layer: 8, SpriteRenderer: {sprite: stage/white, size: [0.4, 6], color: "#ff0000"}})");
    // Frames pass after the lamp appears, but without a request the light on the wall must stay as
    // it was.
    Step(5);
    Draw();
    EXPECT_NEAR(Pixel(8, 0).r, dark.r, 2) << "nobody has asked yet";

    stage.Find("GlowEffect")->GetComponent<EventDrivenRenderChain>().RequestRender();
    // The request is made before five frames that are stepped but not drawn. It has to wait for
    // the next Draw instead of being lost with them.
    Step(5);
    EXPECT_TRUE(Draw());
    EXPECT_GT(Pixel(8, 0).r, dark.r + 10);
    // The request has been used up, so there is nothing new to draw.
    EXPECT_FALSE(Draw());
    EXPECT_EQ(log.Count("does not compile"), 0);
}

TEST_F(Drawing, AShaderThatDoesNotCompileOrAPictureCutShortStopsTheGameWithItsName) {
    const TempFolder temp;
    const std::filesystem::path atlas = world.Assets() / "sprites/atlas.qoi";
    const std::filesystem::path cut = temp.path() / "cut.qoi";
    // Both streams are temporaries and close at the end of this statement, so the copy is complete
    // on disk before it is cut in half.
    std::ofstream(cut, std::ios::binary) << std::ifstream(atlas, std::ios::binary).rdbuf();
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

    // The true size is passed for the cut file, so that its fault is the missing data and not a
    // wrong size. The last case gives the whole file a size that is one too large each way.
    const PixelSize atlasSize = SpriteAtlas::Find("stage/white")->texture->size();
    const Material broken(std::make_shared<Shader>(Shader{"Shaders/Broken", "void main() { colour = 1; }"}));
    const struct {
        std::shared_ptr<Texture> texture;
        const Material* material;
        const char* reason;
    } faults[] = {
        {Texture::Target({4, 4}), &broken, "Shaders/Broken: does not compile: "},
        {Texture::FromFile(cut, atlasSize), nullptr, "cut.qoi: cannot be read as a picture"},
        {Texture::FromFile(atlas, atlasSize + 1), nullptr, "atlas.qoi: is "},
    };
    for (const auto& fault : faults) {
        const auto draw = [&] {
            // Keeps Draw from passing over the frame as unchanged.
            renderer.Invalidate();
            renderer.Draw({0, 0, kSize.x, kSize.y}, [&](DrawList& list) {
                list.SetMaterial(fault.material);
                list.AddQuad(fault.texture.get(), {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}, {}, kWhite);
            });
        };
        EXPECT_THAT(draw, testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.reason)));
    }
}

}  // namespace
}  // namespace brivolt
