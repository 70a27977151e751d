/*
 * Checks the feedback to hits: the kick of the camera, the vibration and the sound of breaking
 * lamps. The tests raise the hit event or break lamps directly in a started level, without a
 * throw, and then read the camera's position and what the recorders of haptics and audio have
 * counted.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "support/AudioRecorder.h"
#include "support/Game.h"
#include "weapons/BulletController.h"

namespace brivolt {
namespace {

struct HitFeel : testing::Test {
    HitFeel() { game.StartLevel(); }

    static GameController& controller() { return *GameController::Instance(); }

    int Vibrations(HapticPreset preset) { return game.driver().haptics().Count(preset); }
    static Vec2 View() { return Camera::Main()->Object().LocalPosition(); }

    // Declared before the game, which gets a pointer to it, so that it exists first and is
    // destroyed last.
    AudioRecorder audio;
    Game game{{.level = 4, .audio = &audio}};
};

TEST_F(HitFeel, AKickIsNotRestartedWhileItRunsAndCloseHitsVibrateOnce) {
    // Starting the level may have vibrated already, so later counts are compared with this one.
    const int light = Vibrations(HapticPreset::LightImpact);
    BulletController::OnBulletCollided.Raise({1, 0}, true);
    // The view moves against the direction of the hit by a tenth: (1, 0) gives (-0.1, 0).
    EXPECT_EQ(View(), Vec2(-0.1f, 0));
    game.Step(2);
    // Comes while the first kick still runs, so it neither moves the view along y nor vibrates.
    BulletController::OnBulletCollided.Raise({0, 1}, true);
    EXPECT_EQ(View().y, 0);
    EXPECT_EQ(Vibrations(HapticPreset::LightImpact), light + 1);
    EXPECT_LE(controller().colorMultValue(), 1);

    game.RunFor(0.2f);
    EXPECT_EQ(View(), Vec2(0, 0));
    // A hit without a direction kicks straight up and vibrates heavily instead of lightly.
    BulletController::OnBulletCollided.Raise(Vec2(0), true);
    EXPECT_EQ(View(), Vec2(0, 0.1f));
    EXPECT_EQ(Vibrations(HapticPreset::HeavyImpact), 1);
    EXPECT_EQ(Vibrations(HapticPreset::LightImpact), light + 1);
}

TEST_F(HitFeel, LampsBreakingInOneFrameSoundOnce) {
    const auto& lamps = controller().levelController()->lampControllers();
    const auto breaks = [&] {
        return std::ranges::count(audio.played, std::string("LampBreak"), &AudioRecorder::Played::name);
    };
    audio.played.clear();
    // All three break before the next step, so they fall into one frame.
    for (int i = 0; i < 3; ++i) lamps.at(i)->BreakLamp();
    game.Step();
    EXPECT_EQ(breaks(), 1);
    game.RunFor(0.1f);
    lamps.at(3)->BreakLamp();
    EXPECT_EQ(breaks(), 2);
}

}  // namespace
}  // namespace brivolt
