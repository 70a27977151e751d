/*
 * Plays a clip through a numbered voice and works out its progress by counting frames. SoundFrom
 * and FallSilent are where the state changes, and they tell the output if there is one; without
 * it, the timing goes on just the same.
 */
#include "engine/sound/AudioSource.h"

#include <cmath>

#include "engine/scene/PerWorld.h"
#include "engine/scene/Time.h"
#include "engine/sound/AudioClip.h"
#include "platform/AudioOutput.h"

namespace brivolt {
namespace {

struct Voices {
    int count = 0;
};

}  // namespace

// Numbers count up from 0 within a world and are not handed out again.
AudioSource::AudioSource() : _voice(PerWorld<Voices>().count++) {}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    AudioOutput* output = FindService<AudioOutput>();
    if (output && isPlaying()) output->SetVolume(_voice, volume);
}

double AudioSource::position() const {
    if (_state != State::Playing) return _startPosition;
    // A looping 2 second clip started at 1.5 stands at 0.5 after 60 frames at pitch 1. One that
    // has run out reads 0.
    return isPlaying() ? std::fmod(UnwrappedPosition(), _take.clip->length()) : 0;
}

void AudioSource::SetPosition(double seconds) {
    if (isPlaying()) {
        SoundFrom(seconds);
    } else {
        // A clip that ran out still has the state Playing, and becomes Stopped here.
        FallSilent(_state == State::Paused ? State::Paused : State::Stopped, seconds);
    }
}

bool AudioSource::isPlaying() const {
    return _state == State::Playing && (_take.loop || UnwrappedPosition() < _take.clip->length());
}

void AudioSource::Play() {
    if (!IsRunning() || !clip || clip->length() <= 0) return;
    // Play on a source already started begins again at 0; a stopped or paused one begins at its
    // stored position.
    const double from = _state == State::Playing ? 0 : _startPosition;
    _take = {clip, pitch, loop};
    SoundFrom(from);
}

void AudioSource::Stop() {
    FallSilent(State::Stopped, 0);
}

void AudioSource::Pause() {
    if (isPlaying()) FallSilent(State::Paused, position());
}

void AudioSource::Resume() {
    // Continues the take of the last Play, whatever the public fields hold by now.
    if (_state == State::Paused) SoundFrom(_startPosition);
}

void AudioSource::SoundFrom(double position) {
    _state = State::Playing;
    _startPosition = position;
    _startFrame = Time::Frame();
    if (AudioOutput* output = FindService<AudioOutput>()) {
        output->Play(_voice, {_take.clip->file(), position, _volume, _take.pitch, _take.loop});
    }
}

void AudioSource::FallSilent(State state, double position) {
    AudioOutput* output = FindService<AudioOutput>();
    if (output && _state == State::Playing) output->Stop(_voice);
    _state = state;
    _startPosition = position;
}

double AudioSource::UnwrappedPosition() const {
    // At pitch 2, 30 frames make 30 / 60 * 2 = 1 second. The sum runs on past the clip's end,
    // which is how isPlaying notices it.
    return _startPosition + static_cast<double>(Time::Frame() - _startFrame) * Time::kFrame * _take.pitch;
}

}  // namespace brivolt
