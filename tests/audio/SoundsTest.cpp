/*
 * Decodes each Ogg file in the sounds folder and checks its length against the loaded clip, its
 * peak against a floor and a ceiling, and its last 80 milliseconds for silence. Only the looping
 * sounds may still be audible there.
 */
#include <algorithm>

#include "bake/common/Bake.h"
#include "engine/resources/Resources.h"
#include "engine/sound/AudioClip.h"
#include "platform/desktop/VorbisReader.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using Sounds = WorldTest;

int PeakOf(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation happens in int, so a lowest sample of -32768 gives 32768 instead of wrapping.
    return std::max<int>(-lowest, highest);
}

TEST_F(Sounds, NoneClipsAndEveryOneShotIsOverBeforeItIsSilenced) {
    const std::vector<bake::Path> files = bake::FilesIn(world.Assets() / "sounds", ".ogg");
    ASSERT_FALSE(files.empty());
    for (const bake::Path& file : files) {
        const std::string name = file.stem();
        SCOPED_TRACE(name);
        const auto reader = VorbisReader::Open(file);
        ASSERT_TRUE(reader);
        std::vector<std::int16_t> room(reader->SampleCount());
        const std::span samples = reader->Read(room);
        // Read counts the samples of all channels together, so 44100 Hz in stereo would make 88200
        // a second.
        const double perSecond = reader->sampleRate() * reader->channels();

        EXPECT_NEAR(samples.size() / perSecond, Resources::Load<AudioClip>(name)->length(), 1e-4);
        EXPECT_GT(PeakOf(samples), 4000);
        EXPECT_LT(PeakOf(samples), 32000);
        const bool loops = name.ends_with("Music") || name == "BombFuse";
        EXPECT_EQ(PeakOf(samples.last(std::lround(0.08 * perSecond))) > 30, loops);
    }
}

}  // namespace
}  // namespace brivolt
