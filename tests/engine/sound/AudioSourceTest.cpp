/*
 * Plays clips through an AudioSource into an Ear, which stands in for the sound output and gives
 * back what would be heard. RunFor lets game time pass, while Peak and Listen return loudness or
 * samples, so both the state of the source and its sound are checked. The base WithEar puts the
 * ear before the world in construction and after it in destruction.
 */
#include "engine/resources/Resources.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "support/Ear.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

// The ear comes first, as it must outlive the world.
struct WithEar {
    Ear ear;
};

struct AudioSourceTest : WithEar, WorldTest {
    AudioSourceTest() { world.Provide<AudioOutput>(ear); }

    void Play(std::string_view name, bool loop = false) {
        source.clip = Resources::Load<AudioClip>(name);
        source.loop = loop;
        source.Play();
    }

    // A member initializer runs before the constructor's body, so the source is made before the
    // ear is provided.
    AudioSource& source = Scene::Create("source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PausesResumesAndRewinds) {
    source.pitch = 2;
    Play("PassLevel");
    RunFor(0.25f);
    source.Pause();
    RunFor(5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(ear.Peak(0.1), 0);

    source.Resume();
    // A quarter of a second at pitch 2 is half a second of the clip, and the five seconds of pause
    // do not count.
    EXPECT_NEAR(source.position(), 0.5, 1e-4);
    EXPECT_GT(ear.Peak(0.1), 0.1f);
    RunFor(0.8f);
    EXPECT_FALSE(source.isPlaying()) << "at double speed it has reached its end";

    source.Play();
    RunFor(0.25f);
    source.Pause();
    // Stop rewinds and also ends the pause, so Resume finds nothing to go on with.
    source.Stop();
    source.Resume();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.position(), 0);
}

TEST_F(AudioSourceTest, IsSilentWhenDisabledOrWithoutASound) {
    const LogCapture log;
    Play("NoSuchSound", true);
    EXPECT_FALSE(source.isPlaying());

    // The file exists but is empty, although the clip claims to last a second.
    const AudioClip damaged({.path = "/dev/null", .seconds = 1});
    source.clip = &damaged;
    source.Play();
    EXPECT_EQ(ear.Peak(0.1), 0);

    Play("GameMusic");
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(ear.Peak(0.1), 0);
}

TEST_F(AudioSourceTest, AGainAboveOneIsLouder) {
    Play("LampSwitchOff");
    const float plain = ear.Peak(1);
    source.SetVolume(1.5f);
    // Playing again starts from the beginning, so both peaks are taken over the same second.
    source.Play();
    EXPECT_NEAR(ear.Peak(1) / plain, 1.5f, 0.05f);
}

TEST_F(AudioSourceTest, MusicStartsWhereItIsPutAndLoopsWithoutAGapOrClick) {
    for (const char* name : {"MainMusic", "GameMusic"}) {
        SCOPED_TRACE(name);
        Play(name, true);
        const std::vector<float> opening = ear.Listen(1);
        EXPECT_GE(source.clip->length(), 30);

        source.Stop();
        // Starts one second before the end, so the two seconds heard are the last one and then the
        // opening.
        source.SetPosition(source.clip->length() - 1);
        source.Play();
        const std::vector<float> heard = ear.Listen(2);

        // The seam is where the opening is heard again; the position is only exact to a sample or so.
        constexpr int kProbe = Ear::kSampleRate / 2;
        // Searches for 100 samples taken from half a second into the opening; the seam lies that
        // half second before the match. Without a match the result is far from one second, and the
        // assertion ends the test before the loop reads around the seam.
        const auto again = std::search(heard.begin(), heard.end(), &opening[kProbe], &opening[kProbe + 100],
                                       [](float a, float b) { return std::abs(a - b) < 1e-4f; });
        const auto seam = again - heard.begin() - kProbe;
        ASSERT_NEAR(seam, Ear::kSampleRate, 2);
        // A click would show as a jump between neighbouring samples.
        for (auto i = seam - 3; i < seam + 3; ++i) EXPECT_NEAR(heard[i], heard[i + 1], 0.02f);
    }
}

}  // namespace
}  // namespace brivolt
