#include "bake/levels/Tube.h"

namespace brivolt::bake {
namespace {

constexpr float kCornerDegrees = 10;
constexpr float kFanStepDegrees = 3;
constexpr float kCenterTolerance = 0.3f;
constexpr float kEdgeTolerance = 1.0f;

// Where two sides of a bend meet they overlap by this much, or the wall would show through in a hairline.
constexpr float kSeam = 0.2f;

/// The radius of the largest circle that touches the line at `center`, on that side, and nowhere else.
float FreeReach(const Line& line, Vec2 center, Vec2 outward, float reach) {
    for (const Vec2 other : line) {
        const Vec2 way = other - center;
        const float ahead = glm::dot(way, outward);
        if (ahead > 0.02f) reach = std::min(reach, SquaredLength(way) / (2 * ahead) + kSeam);
    }
    return reach;
}

/// The ribs on the right of a walk that ends where it starts.
std::vector<Rib> RibsBeside(const Line& walk, const Line& line, float reach) {
    std::vector<Rib> ribs;
    const size_t count = walk.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 center = walk[i];
        const auto addRib = [&](float degrees) {
            const Vec2 outward = DirectionAt(degrees - 90);
            ribs.push_back({center, center + outward * FreeReach(line, center, outward, reach)});
        };
        const float arriving = AngleOf(center - walk[(i + count - 1) % count]);
        float turn = std::remainder(AngleOf(walk[i + 1] - center) - arriving, 360.0f);
        if (turn < -179.9f) turn = 180;

        if (turn > kCornerDegrees) {
            const float steps = 2 * std::ceil(turn / kFanStepDegrees / 2);
            for (int step = 0; step <= static_cast<int>(steps); ++step) {
                addRib(arriving + turn * static_cast<float>(step) / steps);
            }
        } else if (turn < -kCornerDegrees) {
            ribs.push_back({center, center});
        } else {
            addRib(arriving + turn / 2);
        }
    }
    ribs.push_back(ribs.front());
    return ribs;
}

std::vector<Rib> NeededRibs(const std::vector<Rib>& ribs, float reach) {
    return Simplified(ribs, [reach](const Rib& rib, const Rib& from, const Rib& to) {
        const auto length = [](const Rib& of) { return glm::distance(of.center, of.edge); };
        const float edgeError = DistanceToSegment(rib.edge, from.edge, to.edge);
        const bool atSeam = std::min({length(rib), length(from), length(to)}) < reach - 0.01f;
        // A quad has room for only so much of a turn before the profile across it looks kinked.
        const float skew =
            std::abs(glm::dot(Normalized(rib.edge - rib.center), Normalized(to.center - from.center)));
        return std::max({DistanceToSegment(rib.center, from.center, to.center) / kCenterTolerance,
                         edgeError / (atSeam ? kSeam : kEdgeTolerance), skew / 0.25f});
    });
}

/// Both sides must bend at the same points of the centre line, or the wall shows through between them. So a
/// side gets a rib back wherever only the other has kept one.
std::vector<Rib> Thinned(const std::vector<Rib>& side, const std::vector<Rib>& kept, const Line& bends) {
    std::vector<Rib> ribs;
    auto next = kept.begin();
    for (const Rib& rib : side) {
        if (next == kept.end()) break;
        if (rib == *next) {
            ribs.push_back(*next++);
        } else if (rib.center != next->center && rib.center != ribs.back().center &&
                   std::ranges::count(bends, rib.center) > 0) {
            ribs.push_back(rib);
        }
    }
    return ribs;
}

/// An open line is walked there and back; a ring has an inside and an outside.
std::vector<Line> WalksAround(Line line) {
    if (IsClosed(line)) {
        line.back() = line.front();
        return {line, Line(line.rbegin(), line.rend())};
    }
    const Line back(line.rbegin() + 1, line.rend());
    line.insert(line.end(), back.begin(), back.end());
    return {line};
}

}  // namespace

std::vector<Rib> RibsAround(const Line& line, float reach) {
    std::vector<std::vector<Rib>> sides;
    std::vector<std::vector<Rib>> kept;
    Line bends;
    for (const Line& walk : WalksAround(line)) {
        sides.push_back(RibsBeside(walk, line, reach));
        kept.push_back(NeededRibs(sides.back(), reach));
        for (const Rib& rib : kept.back()) bends.push_back(rib.center);
    }

    std::vector<Rib> ribs;
    for (size_t i = 0; i < sides.size(); ++i) {
        // Both sides of a ring start at its seam, where a rib of no length joins them unseen.
        if (i > 0) ribs.push_back({line.front(), line.front()});
        std::ranges::copy(Thinned(sides[i], kept[i], bends), std::back_inserter(ribs));
    }
    return ribs;
}

}  // namespace brivolt::bake
