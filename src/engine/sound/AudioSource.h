#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace brivolt {

class AudioClip;

/// Plays one clip at a time on the world's AudioOutput, if it has one. How far it has come is worked out
/// from the frames that have passed and never asked of the device, so every run of a script is the same.
class AudioSource : public Component {
public:
    AudioSource();

    /// These three count from the next Play.
    const AudioClip* clip = nullptr;
    float pitch = 1;
    bool loop = false;

    float volume() const { return _volume; }
    void SetVolume(float volume);

    /// Seconds into the clip. A position set while stopped is where the next Play begins.
    double position() const;
    void SetPosition(double seconds);

    /// False while paused, and once a clip that does not loop has reached its end.
    bool isPlaying() const;

    /// Does nothing while disabled, or with a missing or empty clip.
    void Play();

    /// Also rewinds.
    void Stop();
    void Pause();

    /// Only a paused source resumes.
    void Resume();

private:
    enum class State { Stopped, Playing, Paused };

    /// What Play found in the public fields.
    struct Take {
        const AudioClip* clip = nullptr;
        float pitch = 1;
        bool loop = false;
    };

    void OnDisable() override { Stop(); }

    void SoundFrom(double position);
    void FallSilent(State state, double position);
    double UnwrappedPosition() const;

    int _voice;
    float _volume = 1;
    State _state = State::Stopped;
    Take _take;
    double _startPosition = 0;
    std::int64_t _startFrame = 0;
};

}  // namespace brivolt
