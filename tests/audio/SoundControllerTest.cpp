/*
 * Plays one-second clips on the sound controller's pool of sources and checks which source each
 * play gets and what muting, stopping and the passing of time do to it. The later cases go through
 * the game's effects instead and read back what reached the audio output. Order matters: the pool
 * has to be full before a play must take over a busy source.
 */
#include <set>

#include "audio/AudioSettings.h"
#include "audio/AudioTest.h"
#include "engine/sound/AudioClip.h"

namespace brivolt {
namespace {

struct SoundControllerTest : AudioTest {
    AudioSource* Play(bool loop = false) { return sounds.PlayAudioClip(&oneSecond, 1, 1, loop); }

    const AudioClip oneSecond{{.seconds = 1}};
};

TEST_F(SoundControllerTest, AFullPoolCutsOffTheOldestOneShotAndNeverALoop) {
    Play(true);
    std::vector<AudioSource*> oneShots;
    for (int i = 1; i < sounds.sourcesCount; ++i) oneShots.push_back(Play());

    // Sources come back in the order their one-shots began. After this loop every source holds a
    // loop, so the next play gets nullptr.
    for (AudioSource* oldest : oneShots) EXPECT_EQ(Play(true), oldest);
    EXPECT_EQ(Play(), nullptr);
    sounds.StopAudioClip(nullptr);
    // Index 7 needs a pool of at least nine sources, because the first loop holds one.
    sounds.StopAudioClip(oneShots[7]);
    EXPECT_EQ(Play(), oneShots[7]);
}

TEST_F(SoundControllerTest, AMissingOrEmptyClipIsSilentAndCutsNothingOff) {
    std::vector<AudioSource*> oneShots;
    for (int i = 0; i < sounds.sourcesCount; ++i) oneShots.push_back(Play());
    const AudioClip empty;
    EXPECT_EQ(sounds.PlayAudioClip(&empty, 1, 1, false), nullptr);
    EXPECT_EQ(sounds.PlayAudioClip(nullptr, 1, 1, true), nullptr);
    // The count is still that of the first round, so neither bad call reached the output.
    EXPECT_EQ(output.played.size(), sounds.sourcesCount);
    for (AudioSource* oneShot : oneShots) EXPECT_TRUE(oneShot->isPlaying());
}

TEST_F(SoundControllerTest, SilencesTheTailOfTheLatestPlayOnly) {
    const AudioClip tick({.seconds = 0.1});
    // At a pitch of 0.01 this 0.1-second clip lasts 10 seconds, so its end is still far off when
    // the volumes are read.
    AudioSource* brief = sounds.PlayAudioClip(&tick, 1, 0.01f, false);
    AudioSource* silenced = Play();
    AudioSource* reused = Play();
    // Three sources are taken already. Loops fill the rest, so the source stopped below is the
    // only free one and must be handed out again.
    for (int i = 3; i < sounds.sourcesCount; ++i) Play(true);
    RunFor(0.3f);
    sounds.StopAudioClip(reused);
    ASSERT_EQ(Play(), reused);

    // This makes 0.9 seconds since the first plays but only 0.6 since the reused source restarted,
    // so just the untouched one reaches its tail.
    RunFor(0.6f);
    EXPECT_EQ(silenced->volume(), 1);
    Step(2);
    EXPECT_EQ(silenced->volume(), 0);
    EXPECT_EQ(reused->volume(), 1);
    EXPECT_EQ(brief->volume(), 1);
}

TEST_F(SoundControllerTest, MutingPausesLoopsAndLetsOneShotsEnd) {
    AudioSource* fuse = Play(true);
    AudioSource* burntOut = Play(true);
    AudioSource* oneShot = Play();
    RunFor(0.5f);
    sounds.MuteSound(true);
    EXPECT_FALSE(fuse->isPlaying());
    EXPECT_TRUE(oneShot->isPlaying());
    EXPECT_EQ(Play(), nullptr);

    sounds.StopAudioClip(burntOut);
    RunFor(0.25f);
    sounds.MuteSound(false);
    EXPECT_TRUE(fuse->isPlaying());
    // The loop resumes from where it was paused; the 0.25 muted seconds do not move it on.
    EXPECT_NEAR(LastPlayed().position, 0.5, 1e-4);
    EXPECT_FALSE(burntOut->isPlaying());
}

TEST_F(SoundControllerTest, EveryEffectHasASoundAndOnlyThePopupsShareOne) {
    // Runs through all values of one byte; those without a sound add nothing to the output. Thirty
    // plays under 29 names leave exactly one name used twice.
    for (int effect = 0; effect < 256; ++effect)
        AudioSettings::PlayGameEffect(static_cast<GameEffect>(effect));
    std::set<std::string> names;
    for (const auto& played : output.played) names.insert(played.name);
    EXPECT_EQ(output.played.size(), 30);
    EXPECT_EQ(names.size(), 29);
}

TEST_F(SoundControllerTest, WarmingUpIsUnheardAndBreakingGlassVaries) {
    AudioSettings::WarmSounds();
    EXPECT_EQ(output.played.size(), 18);
    for (const auto& played : output.played) EXPECT_EQ(played.volume, 0);

    std::set<float> pitches;
    for (int i = 0; i < 10; ++i) {
        AudioSettings::PlayGameEffect(GameEffect::LampBreak);
        EXPECT_NEAR(LastPlayed().volume, 0.9f, 0.1f);
        EXPECT_NEAR(LastPlayed().pitch, 1, 0.2f);
        pitches.insert(LastPlayed().pitch);
    }
    // A set drops equal values, so ten entries mean that no pitch came up twice.
    EXPECT_EQ(pitches.size(), 10);
}

}  // namespace
}  // namespace brivolt
