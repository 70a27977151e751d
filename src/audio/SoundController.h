#pragma once

#include <vector>

#include "core/QZSingleton.h"
#include "engine/sound/AudioSource.h"

namespace brivolt {

/// The fixed pool of sources through which every sound effect plays.
class SoundController : public QZSingleton<SoundController> {
public:
    void Initialize();

    /// Null when nothing was played: no clip or an empty one, the sound is off, or every source is looping.
    AudioSource* PlayAudioClip(const AudioClip* clip, float gain, float pitch, bool loop);
    void StopAudioClip(AudioSource* source);

    /// Loops are paused; other effects play to their end.
    void MuteSound(bool mute);

    int sourcesCount = 32;

private:
    struct PooledSource {
        Handle<AudioSource> source;
        RoutineId silencing{};
    };

    void OnEnable() override;

    std::vector<PooledSource> audioSources;  // least recently started first
    std::vector<Handle<AudioSource>> audioSourcesPaused;
    bool sMute = false;
};

}  // namespace brivolt
