/*
 * Plays looping music through one source and changes its volume in steps from coroutines. A mute
 * event enables or disables that source, while each change of clip records a start time from which
 * unmuting derives the position to resume at. Initialize must run first, since requests made
 * before the source exists are dropped.
 */
#include "audio/MusicController.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/sound/AudioClip.h"

namespace brivolt {
namespace {

constexpr float kFadeStep = 0.1f;

}  // namespace

void MusicController::OnEnable() {
    Listen(DataManager::OnMusicMute, [this](bool mute) { MuteMusic(mute); });
}

void MusicController::Initialize() {
    aSource = Object().AddComponent<AudioSource>();
    aSource->loop = true;
    aSource->SetEnabled(DataManager::Instance()->musicOn());
}

void MusicController::MuteMusic(bool mute) {
    if (!aSource) return;
    aSource->Stop();
    aSource->SetEnabled(!mute);
    if (mute || !musicOn || !aSource->clip || aSource->clip->length() <= 0) return;

    // A 60 second clip unmuted 130 seconds after its start resumes at 10. The length test above
    // also keeps the divisor from being zero.
    aSource->SetPosition(std::fmod(Time::Now() - musicStartTime, aSource->clip->length()));
    aSource->Play();
}

void MusicController::FadeAudioClipIn(const AudioClip* clip, float time) {
    if (!aSource) return;
    ChangeClip(clip);
    // Set even when the source is disabled, so that a later unmute knows to start this clip.
    musicOn = true;
    if (aSource->IsEnabled()) StartRoutine(PlayFadingIn(time));
}

void MusicController::CrossFadeAudioClip(const AudioClip* clip, float timeOut, float timeIn,
                                         float /*playbackShift*/) {
    if (aSource && aSource->IsEnabled()) StartRoutine(CrossFade(clip, timeOut, timeIn));
}

void MusicController::ChangeClip(const AudioClip* clip) {
    musicStartTime = Time::Now();
    aSource->Stop();
    aSource->clip = clip;
}

Routine MusicController::PlayFadingIn(float time) {
    aSource->SetVolume(0);
    aSource->Play();
    co_await Fade(musicVolume, time);
}

Routine MusicController::CrossFade(const AudioClip* clip, float timeOut, float timeIn) {
    co_await Fade(0, timeOut);
    ChangeClip(clip);
    co_await PlayFadingIn(timeIn);
}

Routine MusicController::Fade(float target, float duration) {
    const float from = aSource->volume();
    for (float time = 0; time < duration;) {
        co_await Seconds(kFadeStep);
        // The clamp makes the last step land on the target: a fade of 0.25 seconds passes through
        // 0.1, 0.2 and 0.25.
        time = std::min(time + kFadeStep, duration);
        aSource->SetVolume(from + time / duration * (target - from));
    }
}

}  // namespace brivolt
