#pragma once

#include <string>
#include <vector>

#include "bake/common/Bake.h"
#include "bake/levels/Line.h"

namespace brivolt::bake {

/// A level or a menu scene as its file has it, in canvas units. Level.cpp explains the file.
struct Level {
    struct Group {
        std::string color;
        std::string look;
        std::vector<bool> pattern;
        std::vector<Line> lamps;
        bool mirror = false;
    };
    using Variant = std::vector<Group>;
    using Element = std::vector<Variant>;

    struct Bumper {
        Vec2 at{};
        float angle = 0;
        int woodSize = 0;  // 0 for metal
        float length = 0;  // of a bar
        float radius = 0;  // of a stud
    };

    struct Bonus {
        std::string type;
        std::string color;
        Vec2 at{};
    };

    /// The groups that are always shown come first, as an element with one variant.
    std::vector<Element> elements;
    float frameRate = 0;
    std::vector<Bumper> bumpers;
    std::vector<Bonus> bonuses;
    std::vector<Line> wires;
};

/// Throws a ContentError for a file that is malformed or breaks a rule.
Level ReadLevel(const Path& file, const Json& alphabet);

/// Throws std::invalid_argument, with the rule as its text, for a level that would hang or look broken.
void CheckRules(const Level& level);

}  // namespace brivolt::bake
