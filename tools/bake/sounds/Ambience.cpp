#include "bake/sounds/Ambience.h"

#include <array>

namespace brivolt::bake {
namespace {

// Primes, so that no two paths through the room ever ring together.
constexpr std::array<size_t, 4> kDiffuserLengths = {113, 167, 359, 521};
constexpr std::array<size_t, 8> kPathLengths = {887, 1061, 1297, 1523, 1789, 2053, 2381, 2749};

// Keeps a dying tail clear of denormal numbers, which are a hundred times slower.
constexpr float kFloor = 1e-15f;

/// Smears each click into a cloud, by all-pass filters in a row.
Samples Diffused(Samples samples) {
    constexpr float kFeedback = 0.65f;
    for (const size_t length : kDiffuserLengths) {
        Samples line(length);
        for (size_t index = 0; index < samples.size(); ++index) {
            const float delayed = line[index % length];
            line[index % length] = samples[index] + kFeedback * delayed + kFloor;
            samples[index] = delayed - kFeedback * line[index % length];
        }
    }
    return samples;
}

struct RoomPath {
    Samples line;
    size_t at = 0;
    float gain = 0;
    float arriving = 0;
};

}  // namespace

// A feedback delay network: what leaves each path is shared out among all of them again.
void AddReverb(Channels& mix, const Samples& send, double decay) {
    constexpr float kBrightness = 0.6f;
    constexpr float kPathShare = 0.35f;
    std::vector<RoomPath> paths;
    for (const size_t length : kPathLengths) {
        const double gain = Decayed(static_cast<double>(length) / kSampleRate, decay);
        paths.push_back({.line = Samples(length), .gain = static_cast<float>(gain)});
    }

    const Samples input = Diffused(send);
    for (size_t index = 0; index < input.size(); ++index) {
        float sum = 0;
        for (RoomPath& path : paths) {
            path.arriving += kBrightness * (path.line[path.at] * path.gain - path.arriving);
            sum += path.arriving;
        }
        for (size_t number = 0; number < paths.size(); ++number) {
            RoomPath& path = paths[number];
            const float sign = number % 4 < 2 ? 1 : -1;
            mix[number % mix.size()][index] += kPathShare * path.arriving;
            path.line[path.at] = sign * input[index] + path.arriving - sum * 2 / kPathLengths.size() + kFloor;
            if (++path.at == path.line.size()) path.at = 0;
        }
    }
}

void AddEchoes(Channels& mix, Samples send, double gap) {
    constexpr size_t kRepeats = 6;
    constexpr float kBrightness = 0.4f;
    constexpr float kFeedback = 0.45f;
    for (size_t repeat = 1; repeat <= kRepeats; ++repeat) {
        Samples& channel = mix[repeat % mix.size()];
        const size_t delay = repeat * SamplesIn(gap);
        float dulled = 0;
        for (size_t index = 0; index + delay < channel.size(); ++index) {
            dulled += kBrightness * (send[index] - dulled) + kFloor;
            channel[index + delay] += dulled;
            send[index] = dulled * kFeedback;
        }
    }
}

}  // namespace brivolt::bake
