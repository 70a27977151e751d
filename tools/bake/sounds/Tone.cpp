/*
 * Renders one strike of a tone into samples. Oscillators or noise fill the buffer, the filters run
 * over it in turn, the envelope shapes it, and the result is scaled to a peak of 1 before
 * saturation. Each stage works in place on the same buffer, so their order is part of the sound.
 * The caller's random engine moves on with noise and detuned tones, so the order of calls matters
 * too.
 */
#include "bake/sounds/Tone.h"

#include <algorithm>
#include <cmath>

namespace brivolt::bake {
namespace {

// Kept below half the sample rate, 22050 Hz, where oscillators would alias and the tangent that
// tunes the filters would run to infinity.
constexpr double kHighestHz = 18000;
constexpr double kSampleTime = 1.0 / kSampleRate;

// A singer reaches the note first and lets it waver after.
constexpr double kVibratoOnset = 0.3;

// Glides by ratio, not by difference, so equal times cover equal musical intervals. A sweep of
// 900, 300, 0.02 starts at 900 and after 0.02 s is at 300 * 3^0.368, about 449. Both ends must be
// above zero, and so must the time.
double ValueAt(const Sweep& sweep, double time) {
    if (sweep.from == sweep.to) return sweep.to;
    return sweep.to * std::pow(sweep.from / sweep.to, std::exp(-time / sweep.time));
}

// Flooring also wraps negative phases, which a phase bend can cause: -0.25 becomes 0.75.
double Fraction(double value) {
    return value - std::floor(value);
}

// The jump is rounded over two samples (a polynomial band-limited step), or its overtones would alias.
double Saw(double phase, double step) {
    // At phase 0 this gives -1 + 1 = 0, and the next line nears 1 - 1 = 0 from the other side, so
    // the two meet in the middle of the jump.
    if (phase < step) return 2 * phase - 1 + (phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return 2 * phase - 1 - ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 2 * phase - 1;
}

double Shape(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
        case Wave::Saw: return Saw(Fraction(phase), step);
        // Two saws half a turn apart cancel each other's slope, leaving -1 in the first half and 1
        // in the second.
        case Wave::Square: return Saw(Fraction(phase), step) - Saw(Fraction(phase + 0.5), step);
        default: return std::sin(kTurn * phase);
    }
}

void AddOscillator(Samples& samples, const Tone& tone, double transpose, Tone::Partial partial,
                   double phase) {
    // The envelope takes every partial down at the tone's rate; the higher ones lose more on top of that.
    const double loss = Decayed(kSampleTime * (std::sqrt(partial.ratio) - 1), tone.decay);
    // A factor per sample, multiplied up in the loop, spares an exponential for each one.
    const double fmLoss = Decayed(kSampleTime, tone.fm.decay);
    double gain = partial.gain;
    double fmDepth = tone.fm.depth / kTurn;
    for (size_t index = 0; index < samples.size(); ++index, gain *= loss, fmDepth *= fmLoss) {
        const double time = static_cast<double>(index) * kSampleTime;
        double hz = ValueAt(tone.hz, time) * transpose * partial.ratio;
        if (tone.vibrato.depth > 0) {
            const double cents = tone.vibrato.depth * Ramp(time / kVibratoOnset);
            hz *= std::exp2(cents / 1200 * std::sin(kTurn * tone.vibrato.rate * time));
        }
        // The phase is never wrapped to one turn, because a modulator with a fractional ratio
        // would jump at the wrap.
        const double bend = fmDepth > 1e-5 ? fmDepth * std::sin(kTurn * phase * tone.fm.ratio) : 0;
        const double step = hz * kSampleTime;
        if (hz < kHighestHz)
            samples[index] += static_cast<float>(gain * Shape(tone.wave, phase + bend, step));
        // Advances even while the oscillator is too high to be heard, so a falling sweep comes in
        // at the right phase.
        phase += step;
    }
}

void AddOscillators(Samples& samples, const Tone& tone, double transpose, std::mt19937& random) {
    AddOscillator(samples, tone, transpose, {}, 0);
    for (const Tone::Partial& partial : tone.partials) AddOscillator(samples, tone, transpose, partial, 0);
    if (tone.detuneCents == 0) return;
    for (const double cents : {-tone.detuneCents, tone.detuneCents}) {
        // Random starting phases keep the three oscillators from peaking together at each strike.
        // With 8 cents the ratios are about 0.9954 and 1.0046.
        AddOscillator(samples, tone, transpose, {std::exp2(cents / 1200), 0.6}, Draw(random));
    }
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
void ApplyFilter(Samples& samples, const Tone::Filter& filter, double transpose) {
    constexpr size_t kRetuneEvery = 8;
    const double damping = 1 / filter.q;
    double tuning = 0;
    double bandState = 0;
    double lowState = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        if (index % kRetuneEvery == 0) {
            const double hz = ValueAt(filter.cutoff, static_cast<double>(index) * kSampleTime) * transpose;
            tuning = std::tan(kTurn / 2 * std::min(hz, kHighestHz) * kSampleTime);
        }
        // Band and low depend on each other within one sample; this is their equation solved for
        // band, so no delay enters the loop.
        const double band =
            (bandState + tuning * (samples[index] - lowState)) / (1 + tuning * (tuning + damping));
        const double low = lowState + tuning * band;
        const double high = samples[index] - damping * band - low;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        samples[index] = static_cast<float>(filter.pass == Pass::Low    ? low
                                            : filter.pass == Pass::Band ? band
                                                                        : high);
    }
}

void ApplyEnvelope(Samples& samples, const Tone& tone, double length) {
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) * kSampleTime;
        // Rise, decay and release multiply. The last factor stays at 1 until the length is over,
        // then falls to 0 within the release.
        double gain = Ramp(time / tone.attack) * Decayed(std::max(time - tone.attack, 0.0), tone.decay) *
                      Ramp(1 - (time - length) / tone.release);
        if (tone.tremolo.depth > 0) {
            gain *= 1 - tone.tremolo.depth * (1 - std::cos(kTurn * tone.tremolo.rate * time)) / 2;
        }
        samples[index] *= static_cast<float>(gain);
    }
}

}  // namespace

Samples Render(const Tone& tone, double transpose, double length, std::mt19937& random) {
    // After 1.5 decays the tone is down by 90 dB, so the rest is not rendered. An endless decay
    // leaves the note's length and release to decide.
    Samples samples(SamplesIn(std::min(length + tone.release, tone.attack + tone.decay * 1.5)));
    const bool noise = tone.wave == Wave::Noise;
    if (noise) {
        for (float& sample : samples) sample = static_cast<float>(2 * Draw(random) - 1);
    } else {
        AddOscillators(samples, tone, transpose, random);
    }
    for (const Tone::Filter& filter : tone.filters) ApplyFilter(samples, filter, noise ? transpose : 1);
    ApplyEnvelope(samples, tone, length);

    // Scaling comes before the drive, so that saturation bites equally whatever the filters took
    // away. Silence does no harm, as PeakOf never returns 0.
    Scale(samples, 1 / PeakOf(samples));
    if (tone.drive > 0) {
        for (float& sample : samples) {
            sample = static_cast<float>(std::tanh(sample * tone.drive) / std::tanh(tone.drive));
        }
    }
    return samples;
}

}  // namespace brivolt::bake
