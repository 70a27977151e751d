#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace brivolt::bake {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

/// The samples of each channel, all of one length.
using Channels = std::vector<Samples>;

inline size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// What is left after `time` of something that falls by 60 dB in `decay`.
inline double Decayed(double time, double decay) {
    return std::exp(-3 * std::numbers::ln10 * time / decay);
}

/// An S-curve from 0 to 1, for edges that must not click.
inline double Ramp(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

inline float PeakOf(const Samples& samples) {
    float peak = 1e-9f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void Scale(Samples& samples, double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

/// From 0 to 1. The standard's distributions differ between libraries; its engines do not.
inline double Draw(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max();
}

}  // namespace brivolt::bake
