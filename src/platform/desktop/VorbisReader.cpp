/*
 * Wraps an stb_vorbis decoder, which holds the open file and the position that seeking and reading
 * share. Callers count single samples over all channels while the decoder counts frames, so the
 * methods convert between the two.
 */
#include "platform/desktop/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/DeviceLog.h"

namespace brivolt {

std::unique_ptr<VorbisReader> VorbisReader::Open(const std::string& path) {
    if (stb_vorbis* decoder = stb_vorbis_open_filename(path.c_str(), nullptr, nullptr)) {
        // The reader owns the decoder from here, so a file with too many channels is closed when
        // the reader goes.
        auto reader = std::make_unique<VorbisReader>(decoder);
        if (reader->channels() <= 2) return reader;
    }
    DeviceLog::Warning(path + ": cannot be played");
    return nullptr;
}

VorbisReader::VorbisReader(stb_vorbis* decoder)
    : _decoder(decoder, stb_vorbis_close),
      _channels(stb_vorbis_get_info(decoder).channels),
      _sampleRate(static_cast<int>(stb_vorbis_get_info(decoder).sample_rate)) {}

std::size_t VorbisReader::SampleCount() const {
    return std::size_t{stb_vorbis_stream_length_in_samples(_decoder.get())} * _channels;
}

void VorbisReader::Seek(double seconds) {
    // A negative number must not reach the cast to unsigned, where it would be undefined; a seek
    // that fails also ends at the start.
    if (seconds <= 0 || !stb_vorbis_seek(_decoder.get(), static_cast<unsigned>(seconds * _sampleRate))) {
        stb_vorbis_seek_start(_decoder.get());
    }
}

std::span<std::int16_t> VorbisReader::Read(std::span<std::int16_t> samples) {
    // Room is given in samples but the answer is in frames: 1000 stereo samples come back as 500,
    // and 0 at the end gives an empty span.
    const std::size_t frames = stb_vorbis_get_samples_short_interleaved(
        _decoder.get(), _channels, samples.data(), static_cast<int>(samples.size()));
    return samples.first(frames * _channels);
}

}  // namespace brivolt
