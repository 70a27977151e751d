#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/AudioOutput.h"

namespace brivolt {

/// Plays on an OpenAL device, doing the work inside each call. An effect is decoded at its first play and
/// kept; music is decoded as it goes, less than a second ahead.
class OpenAlMixer : public AudioOutput {
public:
    /// Takes the device over. `format` holds further context attributes, in pairs.
    explicit OpenAlMixer(ALCdevice* device, std::vector<ALCint> format = {});
    ~OpenAlMixer() override;

    void Play(int voice, const Playback& playback) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;

    /// Decodes more music. While it returns true it wants to be called again within half a second.
    bool FeedStreams();

protected:
    ALCdevice* device() const { return _device; }

private:
    struct Voice;

    Voice& VoiceAt(int number);
    ALuint BufferOf(const SoundFile& sound);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::map<std::string, ALuint> _buffers;
    bool _paused = false;
};

}  // namespace brivolt
