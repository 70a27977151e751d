/*
 * Follows the spotlight through its life: prepared wide open, closed on a target, moved with it,
 * then hidden. The shader properties show where the hole is, and a hit test on the canvases shows
 * who would receive a touch. The fixture builds the target, the hand and the spotlight in
 * declaration order, since each member uses the ones before it.
 */
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Image.h"
#include "support/WidgetTest.h"
#include "ui/hud/TutorialSpotlightController.h"

namespace brivolt {
namespace {

class TutorialSpotlight : public WidgetTest {
protected:
    // A veil of 1080 by 1920 over a button at its centre, whose corners are 60 from it.
    SceneObject& parent = Add(R"(
        RectTransform: {size: [1080, 1920]}
        children:
          - {name: Target, RectTransform: {size: 84.852814}, Image: {catchesTouches: true}}
          - {name: Hand, RectTransform: {}}
    )");
    RectTransform& target = *parent.Find("Target")->Rectangle();
    TutorialSpotlightController& spotlight =
        TutorialSpotlightController::Create(*parent.Rectangle(), *parent.Find("Hand")->Rectangle());

    float Property(std::string_view name) const { return spotlight.material()->GetVector(name).x; }

    // Takes canvas coordinates with the origin at the centre and converts them, since the lookup
    // works on screen positions. Null means that nothing there takes the touch.
    const Graphic* TouchedAt(Vec2 at) const {
        return PerWorld<Canvases>().GraphicAt(canvas.CanvasToScreen(at));
    }
};

TEST_F(TutorialSpotlight, ClosesOnItsTargetAndThenLetsTouchesThroughThereAlone) {
    EXPECT_EQ(spotlight.Object().SiblingIndex(), 1) << "just below the hand";
    EXPECT_FALSE(spotlight.IsInputBlocking());

    spotlight.Prepare(target);
    // Wide open, the hole reaches the veil's corners: hypot(540, 960) is about 1101.5, plus a
    // margin of 54, divided by the height 1920, about 0.602.
    EXPECT_NEAR(Property("_HoleRadius"), (std::hypot(540.0f, 960.0f) + 54) / 1920, 1e-5f);
    Step();
    const Graphic* veil = &spotlight.Object().GetComponent<Image>();
    EXPECT_EQ(TouchedAt({0, 0}), veil);

    spotlight.AnimateToTarget(target);
    RunFor(0.25f);
    // The veil keeps even the target's touches while the hole is closing; they pass only between
    // 0.25 and 0.35 seconds after the start.
    EXPECT_FALSE(spotlight.AllowsTargetInput());
    EXPECT_EQ(TouchedAt({0, 0}), veil);
    RunFor(0.1f);
    EXPECT_TRUE(spotlight.AllowsTargetInput());
    EXPECT_EQ(spotlight.material()->GetVector("_HoleCenter"), Vec4(0.5f, 0.5f, 0, 0));
    // The same formula with the target's corner distance: (60 + 54) / 1920 = 0.059375.
    EXPECT_NEAR(Property("_HoleRadius"), (60.0f + 54) / 1920, 1e-5f);
    EXPECT_FLOAT_EQ(Property("_AspectRatio"), 0.5625f);
    EXPECT_FLOAT_EQ(Property("_EdgeSoftness"), 0.008f);
    EXPECT_EQ(TouchedAt({0, 0}), &target.Object().GetComponent<Image>());
    EXPECT_EQ(TouchedAt({300, 300}), veil);

    // It follows the button while it slides.
    target.SetAnchoredPosition({270, 0});
    Step();
    // A shift of 270 on a width of 1080 adds 0.25 to the centre's 0.5.
    EXPECT_EQ(spotlight.material()->GetVector("_HoleCenter"), Vec4(0.75f, 0.5f, 0, 0));

    spotlight.HideAnimated();
    EXPECT_FALSE(spotlight.AllowsTargetInput());
    RunFor(0.35f);
    EXPECT_FALSE(spotlight.IsInputBlocking());
    // The moved target spans about 228 to 312 across but only 42 up and down, so with the veil
    // gone nothing lies under this point.
    EXPECT_EQ(TouchedAt({300, 300}), nullptr);
}

}  // namespace
}  // namespace brivolt
