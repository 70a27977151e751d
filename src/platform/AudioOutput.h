#pragma once

#include <memory>
#include <string>

namespace brivolt {

/// An Ogg Vorbis file, mono or stereo.
struct SoundFile {
    std::string path;
    double seconds = 0;
};

struct Playback {
    std::shared_ptr<const SoundFile> sound;
    double position = 0;  // seconds into the sound
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Where sound goes. It only takes orders and never answers, so that the game plays the same with any
/// device or none. Voices are numbered from 0 by the caller, and each plays one sound at a time.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Play(int voice, const Playback& playback) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;

    /// Holds every voice where it is.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace brivolt
