/*
 * Checks how camera, canvas and sprite caps adapt their geometry. The screen size is set before
 * the scene is spawned, because the controllers take their first measure from it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvas.h"
#include "game/screenfit/CameraOrthographicSizeController.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using ScreenFit = WorldTest;

TEST_F(ScreenFit, OnlyANarrowScreenEnlargesTheViewAndTheCanvas) {
    struct Case {
        Vec2 screen;
        float halfHeight;
        float canvasHeight;
    };
    // 1950/900 is 1.21875 times 16/9, so both heights grow by that factor: 11.04 becomes 13.455
    // and 1920 becomes 2340. 1000/750 is below 16/9, so the second case keeps the basic sizes.
    for (const Case& expected : {Case{{900, 1950}, 13.455f, 2340}, Case{{750, 1000}, 11.04f, 1920}}) {
        PerWorld<Screen>().size = expected.screen;
        SceneObject& scene = Spawn(R"(
            children:
              - {Camera: {orthographicSize: 11.04}, CameraOrthographicSizeController: {camera: .}}
              - RectTransform: {}
                Canvas: {}
                CanvasLayoutController: {contentTransform: Content}
                children: [{name: Content, RectTransform: {anchorMin: 0, anchorMax: 1, size: -100}}])");
        const Canvas& canvas = scene.Child(1).GetComponent<Canvas>();
        EXPECT_NEAR(Camera::Main()->orthographicSize(), expected.halfHeight, 0.01f);
        EXPECT_NEAR(canvas.referenceResolution().y, expected.canvasHeight, 0.1f);
        // Content is spawned with a size of -100, so the full height shows that the layout has
        // replaced it.
        EXPECT_NEAR(scene.Find("Content")->Rectangle()->Size().y, expected.canvasHeight, 0.1f);

        scene.Child(0).GetComponent<CameraOrthographicSizeController>().SetIgnoreWideSize(true);
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize(), 11.04f);
        // Both cases share one world, so this camera is switched off before the next case asks for
        // Camera::Main().
        scene.SetActive(false);
    }
}

TEST_F(ScreenFit, CapsFollowTheEndsOfTheMiddle) {
    SceneObject& ray = Spawn(R"(
        SpriteRenderer: {size: [1, 6]}
        AlignEndCaps: {middle: ., topCap: Top, bottomCap: Bottom}
        children: [{name: Top, SpriteRenderer: {size: 1}}, {name: Bottom, SpriteRenderer: {size: 2}}])");
    Step();
    // Half the middle plus half the cap: 3 + 0.5 = 3.5 at the top, 3 + 1 = 4 at the bottom.
    EXPECT_EQ(ray.Find("Top")->LocalPosition(), Vec3(0, 3.5f, 0));
    EXPECT_EQ(ray.Find("Bottom")->LocalPosition(), Vec3(0, -4, 0));
}

}  // namespace
}  // namespace brivolt
