#pragma once

#include "core/QZSingleton.h"
#include "engine/sound/AudioSource.h"

namespace brivolt {

/// The background music. Switched off and on again, it is where it would have been had it kept playing.
class MusicController : public QZSingleton<MusicController> {
public:
    void Initialize();
    void MuteMusic(bool mute);
    void FadeAudioClipIn(const AudioClip* clip, float time);

    /// Ignored while the music is off. The new clip always starts from its beginning.
    void CrossFadeAudioClip(const AudioClip* clip, float timeOut, float timeIn, float playbackShift = 0);

    /// Where a fade in ends.
    float musicVolume = 1;

private:
    void OnEnable() override;

    void ChangeClip(const AudioClip* clip);
    Routine PlayFadingIn(float time);
    Routine CrossFade(const AudioClip* clip, float timeOut, float timeIn);
    Routine Fade(float target, float duration);

    Handle<AudioSource> aSource;  // enabled exactly while music may sound
    double musicStartTime = 0;
    bool musicOn = false;  // the game has started its music; not the player's switch
};

}  // namespace brivolt
