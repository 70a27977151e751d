#pragma once

#include <limits>
#include <vector>

#include "bake/sounds/Score.h"
#include "bake/sounds/Signal.h"

namespace brivolt::bake {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Pass { Low, Band, High };

/// A frequency that glides from one value towards another.
struct Sweep {
    double from = kConcertPitch;
    double to = kConcertPitch;
    double time = 1;
};

/// One voice of the synthesiser: oscillators, then filters, an envelope and saturation.
struct Tone {
    struct Partial {
        double ratio = 1;
        double gain = 1;
    };
    struct Modulator {
        double ratio = 1;
        double depth = 0;
        double decay = 1;
    };
    struct Wobble {
        double rate = 0;
        double depth = 0;
    };
    struct Filter {
        Pass pass = Pass::Low;
        Sweep cutoff;
        double q = 1;
    };

    Wave wave = Wave::Sine;
    Sweep hz;
    std::vector<Partial> partials;
    double detuneCents = 0;
    Modulator fm;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<Filter> filters;
    double drive = 0;
    double attack = 0.001;
    double decay = std::numeric_limits<double>::infinity();
    double release = 0.02;
};

/// The tone held for `length` and then released, with a peak of 1. Transposing noise moves its filters.
Samples Render(const Tone& tone, double transpose, double length, std::mt19937& random);

}  // namespace brivolt::bake
