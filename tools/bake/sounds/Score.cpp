/*
 * Turns written notes or a random scatter into strikes: when a tone sounds, for how long, how far
 * transposed and how loud. Written notes are split into bars and words, then walked step by step,
 * with note names becoming frequency factors. Nothing is kept between calls and the random engine
 * is seeded from the scatter itself, so equal input gives equal strikes.
 */
#include "bake/sounds/Score.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "bake/sounds/Signal.h"

namespace brivolt::bake {
namespace {

constexpr double kSoftGain = 0.45;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> StepsOf(const std::string& notes) {
    std::vector<std::string> steps;
    size_t bars = 0;
    for (const std::string& bar : Split(notes, '|')) {
        std::istringstream stream(bar);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        // Compares the words of this bar, times the bars before it, with the steps so far: a third
        // bar of 4 needs 4 * 2 = 8. The first bar passes with any count, since both sides are 0.
        if (words.size() * bars++ != steps.size()) throw std::runtime_error("uneven bar:" + bar);
        steps.insert(steps.end(), words.begin(), words.end());
    }
    return steps;
}

double TransposeOf(const std::string& note) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (note.size() != (sharp ? 3 : 2) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9') {
        throw std::runtime_error(note + " is not a note");
    }
    // The place in kScale counts semitones from C. C4 is 0 - 9 = -9 from A, so its factor is
    // 2^(-9/12), about 0.595, which takes 440 Hz to 261.6 Hz.
    const int aboveA = static_cast<int>(kScale.find(note[0])) + sharp - static_cast<int>(kScale.find('A'));
    return std::exp2(note.back() - '4' + aboveA / 12.0);
}

}  // namespace

std::vector<Strike> StrikesOf(const Pattern& pattern) {
    const std::vector<std::string> steps = StepsOf(pattern.notes);
    if (steps.empty() || pattern.step <= 0) throw std::runtime_error("notes need words and a positive step");
    const size_t count = pattern.repeatUntil
                             ? std::lround((*pattern.repeatUntil - pattern.start) / pattern.step)
                             : steps.size();

    std::vector<Strike> strikes;
    for (size_t index = 0; index < count; ++index) {
        const std::string& word = steps[index % steps.size()];
        if (word == "." || word == "-") continue;

        // The modulo lets a "-" that opens the pattern hold the last note of the round before.
        size_t held = 1;
        while (index + held < count && steps[(index + held) % steps.size()] == "-") ++held;
        const double late = index % 2 == 1 ? pattern.swing : 0;
        const double time = pattern.start + (static_cast<double>(index) + late) * pattern.step;
        // A late strike is shortened by its delay, so it still ends on the grid: with step 0.5 and
        // swing 0.2, index 3 starts at 1.6 and lasts 0.4, up to 2.0.
        const double length = (static_cast<double>(held) - late) * pattern.step;

        if (word == "x" || word == "o") {
            strikes.push_back({.time = time, .length = length, .gain = word == "x" ? 1 : kSoftGain});
        } else {
            for (const std::string& note : Split(word, '+'))
                strikes.push_back({time, length, TransposeOf(note)});
        }
    }
    return strikes;
}

std::vector<Strike> StrikesOf(const Scatter& scatter) {
    std::mt19937 random(scatter.count);
    std::vector<Strike> strikes;
    for (int index = 0; index < scatter.count; ++index) {
        // Each strike keeps to a slot of its own, which leaves neither clumps nor holes.
        const double share = (index + Draw(random)) / scatter.count;
        // Braced initialisers run from left to right, which fixes the order of the draws and so
        // the result.
        strikes.push_back({.time = std::lerp(scatter.from, scatter.to, share),
                           .length = scatter.length,
                           .transpose = std::exp2(scatter.octaves * Draw(random)),
                           .gain = std::pow(scatter.fade, share) * std::lerp(0.35, 1.0, Draw(random))});
    }
    return strikes;
}

}  // namespace brivolt::bake
