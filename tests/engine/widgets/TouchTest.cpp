/*
 * Sends touches through the widgets and reads from a Diary which notices the button got and in
 * what order. SetUp builds one button of 200 by 200 around the origin, with a child image that
 * catches the touch for it. The tests then put masks, filters or other canvases in the way, or
 * take the button away during a touch.
 */
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Inspection.h"
#include "support/WidgetTest.h"

namespace brivolt {
namespace {

// Writes one sign for each notice, and a click adds the number from the button's onClick action.
struct Diary : Component, PointerHandler {
    void Describe(Fields& fields) override {
        fields.Action("Note", [this](int number) { entries += std::to_string(number); });
    }
    void OnPointerDown() override { entries += 'v'; }
    void OnPointerUp() override { entries += '^'; }
    void OnPointerEnter() override { entries += '>'; }
    void OnPointerExit() override { entries += '<'; }

    std::string entries;
};

// Makes the mask it sits on count for x below 0 and lets touches on the right pass through.
struct OpenOnTheRight : Component, TouchFilter {
    bool IsRaycastLocationValid(Vec2 point, const Canvas& canvas) const override {
        return canvas.ScreenToCanvas(point).x < 0;
    }
};

class TouchTest : public WidgetTest {
protected:
    void SetUp() override {
        world.Components().Add<Diary>();
        diary = &Add(R"(
            RectTransform: {size: 200}
            Button: {onClick: {action: Note, arg: 7}}
            Diary: {}
            children: [{RectTransform: {size: 200}, Image: {catchesTouches: true}}]
        )")
                     .GetComponent<Diary>();
    }

    std::string Tap(Vec2 at) {
        Down(at);
        Up();
        // The diary is emptied, so each tap is judged by itself.
        return std::exchange(diary->entries, "");
    }

    Diary* diary = nullptr;
};

TEST_F(TouchTest, ClicksOnlyWhenTheFingerIsLiftedOnTheButton) {
    Down({0, 0});
    Move({300, 0});
    Move({50, 0});
    Up();
    Down({0, 0});
    Move({300, 0});
    Up();
    Down({0, 0});
    input.CancelTouch();
    Step();
    // Going out and coming back still clicks: "v<>^7". Lifting outside gives "v<^", and a
    // cancelled touch gives "v^" over the button but no click.
    EXPECT_EQ(diary->entries, "v<>^7v<^v^");
}

TEST_F(TouchTest, ATouchThatBeginsBesideEveryWidgetIsLeftToTheGame) {
    Down({300, 0});
    Move({0, 0});
    // Whatever the touch meets at its start decides who gets it; moving onto the button later does
    // not hand it over.
    EXPECT_FALSE(input.touchCaught());
    Up();
    EXPECT_EQ(diary->entries, "");
}

TEST_F(TouchTest, AnUnseenMaskTakesTheTouchUnlessItsFilterLetsItThrough) {
    EXPECT_EQ(PressableButtons().at(0).argument, 7);
    // The mask has alpha 0, so catching touches does not depend on being visible. The button below
    // it also stops counting as pressable.
    SceneObject& mask =
        Add(R"({RectTransform: {size: 2000}, Image: {color: "#00000000", catchesTouches: true}})");
    EXPECT_EQ(Tap({50, 0}), "");
    EXPECT_TRUE(input.touchCaught());
    EXPECT_TRUE(PressableButtons().empty());

    mask.AddComponent<OpenOnTheRight>();
    EXPECT_EQ(Tap({-50, 0}), "");
    EXPECT_EQ(Tap({50, 0}), "v^7");
}

TEST_F(TouchTest, ACanvasOfLowerOrderStaysBehindThoughMadeLater) {
    Spawn("{RectTransform: {}, Canvas: {sortOrder: -1}, Image: {catchesTouches: true}}");
    EXPECT_EQ(Tap({0, 0}), "v^7");
}

TEST_F(TouchTest, AButtonThatGoesUnderTheFingerIsNotClicked) {
    Down({0, 0});
    diary->Object().SetActive(false);
    Up();
    // The button is told that the finger left and was lifted, so it does not stay pressed, but
    // there is no 7.
    EXPECT_EQ(diary->entries, "v<^");

    diary->Object().SetActive(true);
    Down({0, 0});
    // The rest of the touch must cope with a target that is gone. The diary pointer is not used
    // after this.
    diary->Object().Destroy();
    Move({1, 0});
    Up();
}

TEST_F(TouchTest, TheCanvasGrowsToTheShapeOfTheScreen) {
    // The canvas is scaled until it covers at least 1080 by 1920. For 450 by 1050 the width needs
    // the larger factor, 2.4, which makes the height 2520; for 720 by 960 the height needs 2,
    // which makes the width 1440.
    for (const auto& [screen, size] :
         {std::pair<Vec2, Vec2>{{450, 1050}, {1080, 2520}}, {{720, 960}, {1440, 1920}}}) {
        PerWorld<Screen>().size = screen;
        const SceneObject& other = Spawn("{RectTransform: {}, Canvas: {}}");
        EXPECT_LT(glm::distance(other.Rectangle()->Size(), size), 0.01f);
    }
}

}  // namespace
}  // namespace brivolt
