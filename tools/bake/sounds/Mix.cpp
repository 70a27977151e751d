#include "bake/sounds/Mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "bake/sounds/Ambience.h"

namespace brivolt::bake {
namespace {

// Long enough for the last note, its echoes and the room to die away.
constexpr double kLoopOverhang = 6;

// The game cuts a clip's volume 0.08 s before its end. A clip is silent by then, or the cut would click.
constexpr double kSilentTail = 0.09;
constexpr double kFadeOutShare = 0.25;

struct Desk {
    Channels mix;
    Samples reverbSend;
    Samples echoSend;
};

/// The dip that makes room for the kick drum, from 0 to 1.
double DipAt(double beats) {
    const double share = beats - std::floor(beats);
    return Ramp(share / 0.03) * Ramp(1 - share / 0.6);
}

void AddLayer(Desk& desk, const Layer& layer, double beat, std::mt19937& random) {
    // Music strikes the same few notes over and over. Noise is drawn afresh, so that no two hits are alike.
    std::map<std::pair<double, double>, Samples> rendered;
    double side = 1;
    for (const Strike& strike : layer.strikes) {
        Samples& note = rendered[{strike.transpose, strike.length}];
        if (note.empty() || layer.tone.wave == Wave::Noise) {
            note = Render(layer.tone, strike.transpose, strike.length, random);
        }

        side = -side;
        const double pan = std::clamp(layer.pan + side * layer.width, -1.0, 1.0);
        const double shares[] = {std::sqrt(1 - pan), std::sqrt(1 + pan)};
        const size_t start = SamplesIn(strike.time);
        const size_t end = std::min(start + note.size(), desk.reverbSend.size());
        for (size_t index = start; index < end; ++index) {
            double sample = note[index - start] * strike.gain * layer.gain;
            if (layer.pump > 0)
                sample *= 1 - layer.pump * DipAt(static_cast<double>(index) / kSampleRate / beat);
            for (size_t channel = 0; channel < desk.mix.size(); ++channel) {
                desk.mix[channel][index] += static_cast<float>(sample * shares[channel]);
            }
            desk.reverbSend[index] += static_cast<float>(sample * layer.reverb);
            desk.echoSend[index] += static_cast<float>(sample * layer.echo);
        }
    }
}

/// Takes out what lies below hearing, which would only use up headroom.
void RemoveRumble(Samples& samples) {
    constexpr double kFollow = kTurn * 25 / kSampleRate;
    double rumble = 0;
    for (float& sample : samples) {
        rumble += kFollow * (sample - rumble);
        sample -= static_cast<float>(rumble);
    }
}

void WrapAround(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void FadeOut(Samples& samples) {
    const auto length = static_cast<double>(samples.size());
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= static_cast<float>(Ramp((1 - static_cast<double>(index) / length) / kFadeOutShare));
    }
    samples.resize(samples.size() + SamplesIn(kSilentTail));
}

}  // namespace

Channels Mix(const Recipe& recipe) {
    const Samples silence(SamplesIn(recipe.seconds + (recipe.loop ? kLoopOverhang : 0)));
    Desk desk{Channels(recipe.beat ? 2 : 1, silence), silence, silence};
    std::mt19937 random(silence.size());
    for (const Layer& layer : recipe.layers) AddLayer(desk, layer, recipe.beat.value_or(1), random);
    AddEchoes(desk.mix, std::move(desk.echoSend), recipe.echoTime);
    AddReverb(desk.mix, desk.reverbSend, recipe.room);

    float peak = 0;
    for (Samples& channel : desk.mix) {
        RemoveRumble(channel);
        if (recipe.loop) {
            WrapAround(channel, SamplesIn(recipe.seconds));
        } else {
            FadeOut(channel);
        }
        peak = std::max(peak, PeakOf(channel));
    }
    for (Samples& channel : desk.mix) Scale(channel, recipe.peak / peak);
    return std::move(desk.mix);
}

}  // namespace brivolt::bake
