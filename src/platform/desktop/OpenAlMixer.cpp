/*
 * Gives each voice number its own OpenAL source and plays a sound in one of two ways, by its
 * length. A short one is decoded whole into a buffer that is kept by path and shared between
 * voices. A longer one is read piece by piece into the voice's own four buffers: `Play` fills them
 * once, and from then on `FeedStreams` must be called regularly to refill those the source has
 * finished.
 */
#include "platform/desktop/OpenAlMixer.h"

#include <array>
#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/desktop/VorbisReader.h"

namespace brivolt {
namespace {

constexpr double kLongestKeptSound = 5;
constexpr std::size_t kStreamBuffers = 4;
constexpr std::size_t kStreamBufferSamples = 16384;

// OpenAL would otherwise cut every gain down to 1.
constexpr float kHighestGain = 2;

void Fill(ALuint buffer, const VorbisReader& reader, std::span<const std::int16_t> samples) {
    alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.sampleRate());
}

ALint Ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

struct OpenAlMixer::Voice {
    Voice() {
        alGenSources(1, &source);
        alGenBuffers(kStreamBuffers, streamBuffers.data());
        alSourcef(source, AL_MAX_GAIN, kHighestGain);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~Voice() {
        // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
        alDeleteSources(1, &source);
        alDeleteBuffers(kStreamBuffers, streamBuffers.data());
    }

    /// Queues the stream's next piece, or lets go of the stream at its end.
    void Queue(ALuint buffer) {
        if (!stream) return;
        std::array<std::int16_t, kStreamBufferSamples> room;
        std::span<std::int16_t> samples = stream->Read(room);
        // A looping stream fills the rest of the buffer from its start, so the seam is not heard:
        // with 10000 values left, the other 6384 come from the beginning.
        if (samples.size() < room.size() && streamLoops) {
            stream->Seek(0);
            samples = {room.data(),
                       samples.size() + stream->Read(std::span(room).subspan(samples.size())).size()};
        }
        // The buffer stays out of the queue, while those queued before it still play to their end.
        if (samples.empty()) {
            stream.reset();
            return;
        }
        Fill(buffer, *stream, samples);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    ALuint source = 0;
    std::array<ALuint, kStreamBuffers> streamBuffers{};
    std::unique_ptr<VorbisReader> stream;
    bool streamLoops = false;
};

OpenAlMixer::OpenAlMixer(ALCdevice* device, std::vector<ALCint> format) : _device(device) {
    // Nothing here has a place in space, so headphone filtering would only colour it.
    format.insert(format.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    _context = alcCreateContext(device, format.data());
    alcMakeContextCurrent(_context);
}

OpenAlMixer::~OpenAlMixer() {
    // The sources must be gone before the shared buffers they use, and both before the context.
    _voices.clear();
    for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlMixer::Play(int voice, const Playback& playback) {
    Stop(voice);
    Voice& player = VoiceAt(voice);
    const bool streamed = playback.sound->seconds > kLongestKeptSound;
    alSourcef(player.source, AL_GAIN, playback.volume);
    alSourcef(player.source, AL_PITCH, playback.pitch);
    // A stream loops in `Queue` instead. With this flag set, the source would repeat its queued
    // pieces and never report one as played.
    alSourcei(player.source, AL_LOOPING, playback.loop && !streamed);
    if (streamed) {
        player.stream = VorbisReader::Open(playback.sound->path);
        player.streamLoops = playback.loop;
        if (player.stream) player.stream->Seek(playback.position);
        for (const ALuint buffer : player.streamBuffers) player.Queue(buffer);
    } else {
        alSourcei(player.source, AL_BUFFER, static_cast<ALint>(BufferOf(*playback.sound)));
        alSourcef(player.source, AL_SEC_OFFSET, static_cast<float>(playback.position));
    }
    alSourcePlay(player.source);
}

void OpenAlMixer::Stop(int voice) {
    Voice& player = VoiceAt(voice);
    alSourceRewind(player.source);
    // Detaches a kept buffer or empties the whole queue, which OpenAL allows only while the source
    // is not playing. The stream buffers are then free to be filled again.
    alSourcei(player.source, AL_BUFFER, AL_NONE);
    player.stream.reset();
}

void OpenAlMixer::SetVolume(int voice, float volume) {
    alSourcef(VoiceAt(voice).source, AL_GAIN, volume);
}

void OpenAlMixer::SetPaused(bool paused) {
    _paused = paused;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

bool OpenAlMixer::FeedStreams() {
    bool streaming = false;
    for (const std::unique_ptr<Voice>& voice : _voices) {
        if (!voice->stream) continue;
        // A source that used up its queue has stopped by itself, and new buffers alone do not
        // restart it.
        const bool ranDry = Ask(voice->source, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = Ask(voice->source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice->source, 1, &buffer);
            voice->Queue(buffer);
        }
        if (ranDry) alSourcePlay(voice->source);
        streaming = true;
    }
    return streaming && !_paused;
}

OpenAlMixer::Voice& OpenAlMixer::VoiceAt(int number) {
    while (std::ssize(_voices) <= number) _voices.push_back(std::make_unique<Voice>());
    // Voices are made up to the number asked for: a first call with 3 makes 0 to 3.
    return *_voices[number];
}

ALuint OpenAlMixer::BufferOf(const SoundFile& sound) {
    // The entry is made before decoding, so a file that cannot be opened stays at `AL_NONE` and is
    // not tried again at every play.
    const auto [entry, isNew] = _buffers.try_emplace(sound.path, AL_NONE);
    if (!isNew) return entry->second;

    if (const std::unique_ptr<VorbisReader> reader = VorbisReader::Open(sound.path)) {
        std::vector<std::int16_t> samples(reader->SampleCount());
        alGenBuffers(1, &entry->second);
        Fill(entry->second, *reader, reader->Read(samples));
    }
    return entry->second;
}

}  // namespace brivolt
