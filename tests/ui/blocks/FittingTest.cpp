/*
 * Checks two components that fit a widget to a limit: a backdrop stretched to the whole canvas and
 * a label kept within a maximum width.
 */
#include "engine/widgets/Graphic.h"
#include "support/WidgetTest.h"

namespace brivolt {
namespace {

using FittingTest = WidgetTest;

TEST_F(FittingTest, ABackdropCoversTheCanvasFromUnderASmallScaledParent) {
    SceneObject& parent = Add(R"(
        RectTransform: {position: [100, -300], size: [400, 200], pivot: [0.2, 1]}
        scale: 0.5
        children: [{RectTransform: {}, Image: {}, FullScreenBackdropController: {}}]
    )");
    const auto& backdrop = parent.Child(0).GetComponent<Graphic>();
    EXPECT_EQ(backdrop.WorldBounds(), canvas.View());
    // An outside resize must not stick: the bounds are read again with no step between.
    backdrop.Rectangle().SetSize({10, 10});
    EXPECT_EQ(backdrop.WorldBounds(), canvas.View());
}

TEST_F(FittingTest, ALabelShrinksWhileTooWideAndThenReturnsToItsAuthoredScale) {
    SceneObject& label = Add("{RectTransform: {size: [200, 50]}, scale: 0.9, LabelScaler: {maxWidth: 240}}");
    // At 300 and 480 the expected scale is 240 divided by the width, 0.8 and 0.5; at 220 and 240
    // the authored 0.9 already fits. Ending on 240 shows that the shrinking is undone.
    for (const auto& [width, scale] : {std::pair{220, 0.9f}, {300, 0.8f}, {480, 0.5f}, {240, 0.9f}}) {
        label.Rectangle()->SetSize({width, 50});
        EXPECT_EQ(label.LocalScale(), Vec2(scale));
    }
}

}  // namespace
}  // namespace brivolt
