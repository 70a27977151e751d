#include "audio/AudioSettings.h"
#include "audio/AudioTest.h"
#include "core/DataManager.h"
#include "support/Game.h"

namespace brivolt {
namespace {

struct AudioSwitches : WithAudioRecorder, WorldTest {};

TEST_F(AudioSwitches, HoldFromStartUpAndAreFollowedAfterwards) {
    world.Provide<AudioOutput>(output);
    DataManager& data = *DataManager::Instance();
    data.SetSoundOn(false);
    data.SetMusicOn(false);
    data.InitializeAudioGameServicesNotifications();
    MusicController::Instance()->FadeAudioClipIn(AudioSettings::mainMusic(), 1);
    AudioSettings::PlayGameEffect(GameEffect::ButtonPress);
    EXPECT_TRUE(output.played.empty());

    data.SetMusicOn(true);
    data.SetSoundOn(true);
    AudioSettings::PlayGameEffect(GameEffect::ButtonPress);
    ASSERT_EQ(output.played.size(), 2);
    EXPECT_EQ(output.played[0].name, "MainMusic");
    EXPECT_EQ(output.played[1].name, "ButtonPress");
}

TEST(ApplicationPause, HoldsAllSound) {
    AudioRecorder output;
    Game game({.audio = &output});
    game.driver().Pause();
    EXPECT_TRUE(output.paused);
    game.driver().Resume();
    EXPECT_FALSE(output.paused);
}

}  // namespace
}  // namespace brivolt
