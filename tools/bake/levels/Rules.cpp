// The rules that hold for every level. Those about the order of the objects in a template (groups in the lamp
// container, everything else under the background, an animator on the root) hold by the way it is written.

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/levels/Level.h"

namespace brivolt::bake {
namespace {

constexpr Rect kField{{0, 0}, {1080, 1500}};

void Require(bool kept, std::string_view rule) {
    if (!kept) throw std::invalid_argument(std::string(rule));
}

/// Whether a group that passes the test is shown, whichever variants are drawn.
template <class Test>
bool AlwaysShows(const Level& level, Test test) {
    return std::ranges::any_of(level.elements, [&](const Level::Element& element) {
        return std::ranges::all_of(
            element, [&](const Level::Variant& variant) { return std::ranges::any_of(variant, test); });
    });
}

void CheckGroup(const Level& level, const Level::Group& group) {
    Require(!group.lamps.empty(), "every group needs at least one lamp");
    for (const Line& lamp : group.lamps) {
        Require(std::ranges::all_of(lamp, [](Vec2 point) { return kField.Contains(point); }),
                "every lamp must lie on the screen and above the throw");
    }
    if (group.pattern.empty()) return;

    Require(level.frameRate > 0, "animated lamps need a frameRate");
    // The aiming line appears at the first moment at which every lamp is lit.
    Require(group.pattern.front(), "the first frame of a pattern must be lit");
    for (const Level::Bonus& bonus : level.bonuses) {
        // Its next frame would light the lamp again.
        Require(bonus.color != group.color, "a battery's colour must have no animated lamp");
    }
}

}  // namespace

void CheckRules(const Level& level) {
    Require(!level.elements.empty(), "a level needs at least one lamp");
    size_t frames = 1;
    for (const Level::Element& element : level.elements) {
        Require(!element.empty(), "every list of variants needs at least one");
        for (const Level::Variant& variant : element) {
            Require(!variant.empty(), "every variant needs at least one lamp");
            for (const Level::Group& group : variant) {
                CheckGroup(level, group);
                frames = std::lcm(frames, std::max<size_t>(group.pattern.size(), 1));
            }
        }
    }

    // A level is passed as soon as no lamp is lit.
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto lit = [frame](const Level::Group& group) {
            return group.pattern.empty() || group.pattern[frame % group.pattern.size()];
        };
        Require(AlwaysShows(level, lit), "no frame of the patterns may be all dark");
    }

    for (const Level::Bonus& bonus : level.bonuses) {
        if (bonus.color.empty()) continue;
        Require(AlwaysShows(level, [&](const Level::Group& group) { return group.color == bonus.color; }),
                fmt::format("a battery's colour must have a group in every variant, and {} has none",
                            bonus.color));
    }
}

}  // namespace brivolt::bake
