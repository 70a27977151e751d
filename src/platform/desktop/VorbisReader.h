#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace brivolt {

/// Decodes an Ogg Vorbis file a piece at a time.
class VorbisReader {
public:
    /// Null, with a warning in the log, when the file is missing, damaged or has more than two channels.
    static std::unique_ptr<VorbisReader> Open(const std::string& path);

    explicit VorbisReader(stb_vorbis* decoder);

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }

    /// Counted over all channels.
    std::size_t SampleCount() const;

    void Seek(double seconds);

    /// Fills as much as is left, channels interleaved, and returns that part.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels;
    int _sampleRate;
};

}  // namespace brivolt
