#include "audio/AudioSettings.h"
#include "audio/AudioTest.h"
#include "engine/sound/AudioClip.h"

namespace brivolt {
namespace {

struct MusicControllerTest : AudioTest {
    float Volume() const { return output.volumes.at(LastPlayed().voice); }
};

TEST_F(MusicControllerTest, FadesInAndAcrossInStepsOfATenthOfASecond) {
    music.musicVolume = 0.8f;
    music.FadeAudioClipIn(AudioSettings::mainMusic(), 1);
    for (int step = 0; step <= 10; ++step) {
        EXPECT_NEAR(Volume(), 0.08f * step, 1e-5f);
        RunFor(0.1f);
    }

    music.CrossFadeAudioClip(AudioSettings::gameMusic(), 0.3f, 1);
    RunFor(0.2f);
    EXPECT_EQ(LastPlayed().name, "MainMusic");
    RunFor(0.1f);
    EXPECT_EQ(LastPlayed().name, "GameMusic");
    EXPECT_TRUE(LastPlayed().loop);
    EXPECT_EQ(Volume(), 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

TEST_F(MusicControllerTest, ComesBackWhereTheEarlierClipWouldHaveBeen) {
    const AudioClip minute({.path = "Minute", .seconds = 60});
    RunFor(3);
    music.FadeAudioClipIn(&minute, 1);
    music.MuteMusic(true);
    music.CrossFadeAudioClip(AudioSettings::gameMusic(), 0.3f, 1);
    RunFor(130);
    EXPECT_TRUE(output.volumes.empty());

    music.MuteMusic(false);
    EXPECT_EQ(LastPlayed().name, "Minute");
    EXPECT_NEAR(LastPlayed().position, 10, 1e-3);
}

TEST_F(MusicControllerTest, PlaysNothingBeforeItsStartOrWithAMissingOrEmptyClip) {
    const AudioClip empty;
    music.MuteMusic(false);
    for (const AudioClip* clip : {&empty, static_cast<const AudioClip*>(nullptr)}) {
        music.FadeAudioClipIn(clip, 1);
        music.MuteMusic(true);
        RunFor(2);
        music.MuteMusic(false);
    }
    EXPECT_TRUE(output.played.empty());
}

}  // namespace
}  // namespace brivolt
