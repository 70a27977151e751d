#pragma once

// A sound is one YAML file in assets/sounds: a stack of layers, each a tone and the times it is struck.
// Times are in seconds unless said otherwise.
//
//   seconds: 0.5                  the length; or, for music (which is stereo), "tempo" and "bars" of four
//   beats peak: 0.7                     the loudest sample of the result loop: true                    what
//   rings past the end comes back at the start room: 1.2                     how long the reverb rings
//   echoTime: 0.3                 the gap between echoes; in music, three quarters of a beat
//   layers:
//     - wave: sine                sine, triangle, saw, square or noise
//       hz: [900, 300, 0.02]      a number, or a sweep: from, to and the time to get most of the way
//       partials: [[2.7, 0.4]]    further oscillators, as [ratio, gain]; the higher, the sooner they die
//       detune: 8                 cents: two more oscillators, one sharp and one flat
//       fm: [2, 1.5, 0.2]         a sine that bends the phase: ratio, depth and its decay
//       vibrato: [5, 10]          rate and cents
//       tremolo: [12, 0.8]        rate and depth
//       lowpass: [4000, 500, 0.1] or bandpass or highpass: a number or a sweep, with the resonance "q"
//       drive: 3                  saturation
//       attack: 0.002             the rise
//       decay: 0.3                the time to fall by 60 dB; without it the tone holds
//       release: 0.02             the fall once the note's length is over
//       gain: 0.5                 the peak of one strike, relative to the other layers
//       reverb: 0.2               the share sent to the room; likewise "echo"
//       pan: 0.3                  -1 to 1; "width" puts successive notes that far to either side
//       pump: 0.5                 how deeply the layer dips at each beat
//
// A layer is struck at 0 unless it has one of these:
//
//       at: [0, 0.1]              at these times, each for "length"
//       scatter: {count: 20, from: 0, to: 0.4, octaves: 1.5, fade: 0.2}
//                                 at random times, up to that far above hz, the last at "fade" of the gain
//       notes: C4+E4 - . x o | .. one word a step: notes or a chord, "-" holds, "." rests, "x" strikes at hz
//       and
//                                 "o" does so softly; "|" separates bars. In music "step" is in beats,
//                                 "swing" delays every other step, and the notes repeat through "bars:
//                                 [first, last]".

#include <optional>
#include <vector>

#include "bake/common/Bake.h"
#include "bake/sounds/Score.h"
#include "bake/sounds/Tone.h"

namespace brivolt::bake {

struct Layer {
    Tone tone;
    std::vector<Strike> strikes;
    double gain = 1;
    double reverb = 0;
    double echo = 0;
    double pan = 0;
    double width = 0;
    double pump = 0;
};

struct Recipe {
    double seconds = 0;
    std::optional<double> beat;  // its length; only music has one
    double peak = 0;
    bool loop = false;
    double room = 0;
    double echoTime = 0;
    std::vector<Layer> layers;
};

Recipe ReadRecipe(const Path& file);

}  // namespace brivolt::bake
