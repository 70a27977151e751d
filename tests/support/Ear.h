#pragma once

#include <vector>

#include "platform/desktop/OpenAlMixer.h"

namespace brivolt {

/// The game's mixer on a device that mixes into memory, and only when asked to.
class Ear final : public OpenAlMixer {
public:
    static constexpr int kSampleRate = 44100;

    Ear();

    /// The left channel of what sounds next.
    std::vector<float> Listen(double seconds);

    /// The loudest sample of what sounds next.
    float Peak(double seconds);
};

}  // namespace brivolt
