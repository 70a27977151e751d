#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brivolt::bake {

/// The frequency of a tone that names none; a note transposes a tone by its distance from this A.
constexpr double kConcertPitch = 440;

/// One sounding of a layer's tone.
struct Strike {
    double time = 0;
    double length = 0;
    double transpose = 1;
    double gain = 1;
};

/// Written notes, as Recipe.h explains them.
struct Pattern {
    std::string notes;
    double step = 0;
    double swing = 0;
    double start = 0;
    std::optional<double> repeatUntil;
};

/// Strikes at random: shards, sparks and splinters.
struct Scatter {
    int count = 0;
    double from = 0;
    double to = 0;
    double octaves = 0;
    double fade = 1;
    double length = 0;
};

/// Throws on a word that is no note, and on bars of unequal length.
std::vector<Strike> StrikesOf(const Pattern& pattern);
std::vector<Strike> StrikesOf(const Scatter& scatter);

}  // namespace brivolt::bake
