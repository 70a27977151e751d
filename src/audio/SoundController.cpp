/*
 * Plays sound effects through sources that Initialize creates once. Each new sound takes an idle
 * source or cuts off a one-shot, and the entry used moves to the back of the list. A routine
 * silences the tail of longer one-shots, and muting refuses new sounds and pauses the loops that
 * are playing.
 */
#include "audio/SoundController.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"

namespace brivolt {
namespace {

constexpr float kShortestSilencedClip = 0.1f;
constexpr float kSilencedTail = 0.08f;

Routine SilenceAfter(Handle<AudioSource> source, float seconds) {
    co_await Seconds(seconds);
    source->SetVolume(0);
}

}  // namespace

void SoundController::OnEnable() {
    Listen(DataManager::OnSoundMute, [this](bool mute) { MuteSound(mute); });
}

void SoundController::Initialize() {
    sMute = !DataManager::Instance()->soundOn();
    audioSources.reserve(sourcesCount);
    audioSourcesPaused.reserve(sourcesCount);
    for (int i = 0; i < sourcesCount; ++i) audioSources.push_back({Object().AddComponent<AudioSource>()});
}

AudioSource* SoundController::PlayAudioClip(const AudioClip* clip, float gain, float pitch, bool loop) {
    // An empty clip would take a source, and maybe cut another sound off, for nothing to hear.
    if (!clip || clip->length() <= 0 || sMute) return nullptr;

    // Searching from the front finds the idle source that was started longest ago.
    auto chosen =
        std::ranges::find_if(audioSources, [](auto& pooled) { return !pooled.source->isPlaying(); });
    if (chosen == audioSources.end()) {
        chosen = std::ranges::find_if(audioSources, [](auto& pooled) { return !pooled.source->loop; });
    }
    if (chosen == audioSources.end()) return nullptr;
    // Moves the chosen entry to the back and keeps the others in order: with B chosen, A B C
    // becomes A C B.
    std::rotate(chosen, chosen + 1, audioSources.end());

    auto& [source, silencing] = audioSources.back();
    source->Stop();
    source->clip = clip;
    source->SetVolume(gain);
    source->pitch = pitch;
    source->loop = loop;
    source->Play();

    // The routine left from this source's previous clip must end here, or it would silence the new
    // clip partway through.
    StopRoutine(silencing);
    const auto length = static_cast<float>(clip->length());
    // A one-shot of 0.5 seconds has its volume set to zero after 0.42.
    if (!loop && length > kShortestSilencedClip)
        silencing = StartRoutine(SilenceAfter(source, length - kSilencedTail));
    return source;
}

void SoundController::StopAudioClip(AudioSource* source) {
    if (source) source->Stop();
}

void SoundController::MuteSound(bool mute) {
    sMute = mute;
    if (mute) {
        for (const PooledSource& pooled : audioSources) {
            if (!pooled.source->isPlaying() || !pooled.source->loop) continue;
            pooled.source->Pause();
            // Remembered so that unmuting resumes just the loops paused here.
            audioSourcesPaused.push_back(pooled.source);
        }
    } else {
        for (const Handle<AudioSource>& source : audioSourcesPaused) source->Resume();
        audioSourcesPaused.clear();
    }
}

}  // namespace brivolt
