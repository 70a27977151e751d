/*
 * Simulated presses on the shared pill button, with taps, scale, tint and haptics checked through
 * the whole gesture. One case drags the finger off and back before lifting it; the other turns a
 * disabled button on while the test runs.
 */
#include "core/DataManager.h"
#include "engine/widgets/Image.h"
#include "support/WidgetTest.h"
#include "ui/blocks/ButtonExt.h"

namespace brivolt {
namespace {

using ButtonExtTest = WidgetTest;

TEST_F(ButtonExtTest, FollowsTheFingerOffAndOnWithOneTap) {
    const SceneObject& content = Add("use: templates/ui/PillButton").Child(0);
    // Each call also advances time by 0.3 seconds, so the order of the calls is part of the
    // scenario.
    const auto settledScale = [&] {
        RunFor(0.3f);
        return content.LocalScale().x;
    };
    Down({0, 0});
    EXPECT_FLOAT_EQ(settledScale(), 0.95f);
    Move({0, 400});
    RunFor(0.1f);
    // Leaving the button overshoots: above 1.02 after 0.1 seconds, then back to exactly 1.
    EXPECT_GT(content.LocalScale().x, 1.02f);
    EXPECT_FLOAT_EQ(settledScale(), 1);
    Move({0, 0});
    EXPECT_FLOAT_EQ(settledScale(), 0.95f);
    Up();
    EXPECT_FLOAT_EQ(settledScale(), 1);
    EXPECT_EQ(haptics.Count(HapticPreset::LightImpact), 1);

    DataManager::Instance()->SetVibroOn(false);
    Down({0, 0});
    EXPECT_EQ(haptics.Count(HapticPreset::LightImpact), 1);
}

TEST_F(ButtonExtTest, ADisabledButtonIsDimAndLetsTheTouchThrough) {
    SceneObject& button = Add("{use: templates/ui/PillButton, ButtonExt: {disabled: true, selected: true}}");
    const auto& content = button.Child(0).GetComponent<Image>();
    Down({0, 0});
    EXPECT_FALSE(input.touchCaught());
    EXPECT_EQ(content.color().a, 0.5f);
    Up();

    // No time passes between the new state and the checks, so both touch and alpha must change at
    // once.
    button.GetComponent<ButtonExt>().SetState(ButtonState::Normal);
    Down({0, 0});
    EXPECT_TRUE(input.touchCaught());
    EXPECT_EQ(content.color().a, 1);
}

}  // namespace
}  // namespace brivolt
