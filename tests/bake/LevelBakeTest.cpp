/*
 * Feeds small level texts to the level reader and checks which it refuses and why, then tests the
 * geometry that turns lamp paths into tubes. A path is flattened into a line of points, and ribs
 * are laid around that line to form the tube. The geometry cases compare lengths, midpoints and
 * areas with values worked out by hand, so a change in any of these stages shows up as a wrong
 * number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/levels/Level.h"
#include "bake/levels/SvgPath.h"
#include "bake/levels/Tube.h"
#include "support/TempFolder.h"

namespace brivolt::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// What the bake says about a level file; empty when it takes it.
std::string ComplaintAbout(std::string_view text) {
    const TempFolder folder;
    const Path file = folder.path() / "kite.yaml";
    WriteFile(file, text);
    try {
        ReadLevel(file, Json::object());
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(LevelBake, RefusesABadLevelNamingFileAndRule) {
    const std::string rose = "{color: Rose, paths: [M 100 300 H 400]}";
    // Doubled braces come out of fmt::format as single ones; the pattern goes between the quotes.
    const auto blue = [](const char* pattern) {
        return fmt::format("{{color: Blue, pattern: '{}', paths: [M 100 400 H 400]}}", pattern);
    };
    const std::string battery = ", bonuses: [{type: Battery, color: Blue, at: [500, 500]}]";
    // Patterns repeat over the frames. With 10 and 110, the sixth frame falls on a 0 in both, so
    // all lamps are dark at once. Lamps shared by the variants count in each variant: the one with
    // a rose lamp stays lit, but the other has only two 10 patterns and goes dark on its second
    // frame. A lamp that starts dark, as with 01, is refused even beside a lamp without a pattern.
    const std::pair<std::string, const char*> cases[] = {
        {"wood: []", "at least one lamp"},
        {"lamps: [{color: Rose, paths: []}]", "at least one lamp"},
        {"variants: [[[" + rose + "], []]]", "every variant needs at least one lamp"},
        {"frameRate: 2, lamps: [" + rose + ", " + blue("01") + "]", "first frame"},
        {"frameRate: 2, lamps: [" + blue("10") + ", " + blue("110") + "]", "all dark"},
        {"frameRate: 2, lamps: [" + blue("10") + "], variants: [[[" + rose + "], [" + blue("10") + "]]]",
         "all dark"},
        {"lamps: [" + rose + ", " + blue("10") + "]", "frameRate"},
        {"lamps: [" + rose + "]" + battery, "must have a group"},
        {"variants: [[[" + rose + "], [" + blue("") + "]]]" + battery, "must have a group"},
        {"frameRate: 2, lamps: [" + rose + ", " + blue("10") + "]" + battery, "no animated lamp"},
        {"lamps: [{color: Rose, paths: [M 100 300 H 1200]}]", "on the screen"},
        {"lamps: [{color: Rose, paths: [M 100 300 L 400]}]", "a number is missing"},
        {"lamps: [{color: Pink, paths: [M 100 300 H 400]}]", "\"Pink\" is not one of"},
        {"lamps: [" + rose + "], bonusses: []", "\"bonusses\" is not one of"},
        {"lamps: [" + rose + "], wood: [{at: [1, 2], size: 5}]", "\"5\" is not one of"},
    };
    for (const auto& [level, rule] : cases) {
        EXPECT_THAT(ComplaintAbout("{" + level + "}"), AllOf(HasSubstr("kite.yaml"), HasSubstr(rule)))
            << level;
    }
    // 110 and 101 are never 0 on the same frame, so this level passes.
    EXPECT_EQ(ComplaintAbout("{frameRate: 2, lamps: [" + blue("110") + ", " + blue("101") + "]}"), "");
}

TEST(LevelBake, FollowsEveryKindOfPath) {
    const struct {
        const char* path;
        float length;
        Vec2 middle;
    } cases[] = {
        {"M10,10 40,10v40z", 120, {40, 40}},
        {"m 0 0 A 50 50 0 0 1 100 0", 157.1f, {50, -50}},
        {"M0 0a1 1 0 00100 0", 157.1f, {50, 50}},
        {"M 50 0 A 50 50 0 1 0 100 50", 235.6f, {14.6f, 85.4f}},
        {"M 0 0 q 50 100 100 0 t 100 0", 295.8f, {100, 0}},
        {"M 0 0 C 0 50 50 50 50 0 S 100 -50 100 0", 200, {50, 0}},
        {"circle 100 100 50", 314.1f, {100, 150}},
    };
    // The closed triangle has sides of 30, 40 and 50, so its middle lies 60 along, at the corner
    // (40, 40) plus nothing on the last side yet. In 00100 the two arc flags run into the number
    // 100, and the radius of 1 is scaled up to 50 to span the ends, giving half a circle of 157.1.
    for (const auto& [path, length, middle] : cases) {
        const Line line = FlattenPath(path).at(0);
        EXPECT_NEAR(LengthOf(line), length, 0.2f) << path;
        EXPECT_LT(glm::distance(PointAlong(line, length / 2), middle), 0.3f) << path;
    }
}

// A right-angled bend gains a quarter disc on its outer side and loses one 26 by 26 square where
// the inner sides overlap; with the two half-disc ends that makes 1.25 pi - 1. The circle of
// radius 15 is narrower than the half-width of 26, so its tube has no hole and fills a disc of
// radius 41.
TEST(LevelBake, ATubeCoversItsSurroundingsOnce) {
    // Lengths times the width, plus the round ends, less what the sides of a bend share.
    const std::pair<const char*, float> cases[] = {
        {"M 0 0 H 200", 200 * 52 + kPi * 26 * 26},
        {"M 0 0 H 200 V 200", 400 * 52 + (1.25f * kPi - 1) * 26 * 26},
        {"circle 0 0 100", 2 * kPi * 100 * 52},
        {"circle 0 0 15", kPi * 41 * 41},
    };
    for (const auto& [path, expected] : cases) {
        const std::vector<Rib> ribs = RibsAround(FlattenPath(path).at(0), 26);
        const auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
            return std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2;
        };
        float area = 0;
        for (size_t i = 1; i < ribs.size(); ++i) {
            // Two triangles span the gap between neighbouring ribs. Their areas are added without
            // sign, so any part covered twice pushes the sum over the expected area.
            area += triangle(ribs[i - 1].center, ribs[i - 1].edge, ribs[i].edge) +
                    triangle(ribs[i - 1].center, ribs[i].edge, ribs[i].center);
        }
        EXPECT_NEAR(area, expected, expected * 0.03f) << path;
    }
}

TEST(LevelBake, TheTwoSidesOfATubeMeetWithoutACrack) {
    for (const char* path : {"M 0 0 C 90 -80 200 90 260 0 L 200 120", "ellipse 0 0 90 50"}) {
        const std::vector<Rib> ribs = RibsAround(FlattenPath(path).at(0), 26);
        std::vector<std::pair<Vec2, Vec2>> steps;
        for (size_t i = 1; i < ribs.size(); ++i) steps.emplace_back(ribs[i - 1].center, ribs[i].center);
        // Ribs run along one side and back along the other, so each step between centers must also
        // occur reversed, with exactly equal coordinates. A step of no length is its own reverse.
        for (const auto& [from, to] : steps)
            EXPECT_GT(std::ranges::count(steps, std::pair(to, from)), 0) << path;
    }
}

}  // namespace
}  // namespace brivolt::bake
