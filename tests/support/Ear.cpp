/*
 * Renders the mixer's output into memory, so that a test can measure what would be heard.
 */
#include "support/Ear.h"

#include <algorithm>
#include <array>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace brivolt {

Ear::Ear()
    : OpenAlMixer(alcLoopbackOpenDeviceSOFT(nullptr),
                  {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                   ALC_FREQUENCY, kSampleRate}) {}

std::vector<float> Ear::Listen(double seconds) {
    constexpr int kChunk = kSampleRate / 100;
    std::vector<float> left;
    // Whole chunks of 441 frames are rendered, so the result can be longer than asked for: 0.012 s
    // needs 529 samples and returns 882.
    while (std::ssize(left) < std::lround(seconds * kSampleRate)) {
        std::array<std::array<float, 2>, kChunk> frames;
        alcRenderSamplesSOFT(device(), frames.data(), kChunk);
        for (const auto& frame : frames) left.push_back(frame[0]);
        FeedStreams();
    }
    return left;
}

float Ear::Peak(double seconds) {
    float peak = 0;
    for (const float sample : Listen(seconds)) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace brivolt
