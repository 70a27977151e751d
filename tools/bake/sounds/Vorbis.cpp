/*
 * Encodes sample channels into an Ogg Vorbis file held in memory. The encoder writes the stream
 * headers when it is built, then takes audio in chunks; each chunk may complete blocks, which
 * become packets and then pages appended to one string. An empty last write has to follow the
 * audio, or the stream stays open and its tail is missing.
 */
#include "bake/sounds/Vorbis.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace brivolt::bake {
namespace {

constexpr float kQuality = 0.6f;
constexpr size_t kChunk = 4096;

class Encoder {
public:
    explicit Encoder(int channelCount) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channelCount, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder does not start");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);

        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        // Flushing forces the headers out on pages of their own, since Vorbis audio must begin on
        // a fresh page.
        TakePages(ogg_stream_flush);
    }
    // The libvorbis structures point at one another, so a copy would refer to the members of the
    // original.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// A count of 0 ends the stream.
    void Write(const Channels& channels, size_t start, size_t count) {
        float** buffers = vorbis_analysis_buffer(&_state, static_cast<int>(count));
        for (const Samples& channel : channels) std::copy_n(channel.data() + start, count, *buffers++);
        vorbis_analysis_wrote(&_state, static_cast<int>(count));

        // One write may complete no block or several, so this drains whatever is ready. Without
        // bitrate management, vorbis_analysis can hand over the packet directly.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    const std::string& bytes() const { return _bytes; }

private:
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // A page points into memory of the stream, so its bytes are copied before the next one is
        // asked for.
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
    Encoder encoder(static_cast<int>(channels.size()));
    const size_t length = channels.front().size();
    // For 10000 samples the chunks are 4096, 4096 and 1808. At least one channel is needed, and
    // the first sets the length for all.
    for (size_t start = 0; start < length; start += kChunk) {
        encoder.Write(channels, start, std::min(kChunk, length - start));
    }
    encoder.Write(channels, 0, 0);
    return encoder.bytes();
}

}  // namespace brivolt::bake
