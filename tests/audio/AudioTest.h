#pragma once

#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "support/AudioRecorder.h"
#include "support/WorldTest.h"

namespace brivolt {

// A base of its own, as the output must outlive the world.
struct WithAudioRecorder {
    AudioRecorder output;
};

struct AudioTest : WithAudioRecorder, WorldTest {
    AudioTest() {
        world.Provide<AudioOutput>(output);
        sounds.Initialize();
        music.Initialize();
    }

    const AudioRecorder::Played& LastPlayed() const { return output.played.at(output.played.size() - 1); }

    SoundController& sounds = *SoundController::Instance();
    MusicController& music = *MusicController::Instance();
};

}  // namespace brivolt
