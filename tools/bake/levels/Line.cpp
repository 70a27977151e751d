/*
 * Measures polylines and cuts them by the distance walked along them. CutIntoPieces works out
 * where each piece starts and ends, and Section collects the points between, with PointAlong
 * supplying the exact ends. A line needs at least one point.
 */
#include "bake/levels/Line.h"

namespace brivolt::bake {
namespace {

constexpr float kSamePoint = 0.05f;

// Corners closer than kSamePoint to either end are left out, as they would make a stretch of
// almost no length.
Line Section(const Line& line, float from, float to) {
    Line section{PointAlong(line, from)};
    float walked = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        walked += glm::distance(line[i - 1], line[i]);
        if (walked > from + kSamePoint && walked < to - kSamePoint) section.push_back(line[i]);
    }
    section.push_back(PointAlong(line, to));
    return section;
}

}  // namespace

float LengthOf(const Line& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

bool IsClosed(const Line& line) {
    return glm::distance(line.front(), line.back()) < kSamePoint;
}

Vec2 PointAlong(const Line& line, float distance) {
    for (size_t i = 1; i < line.size(); ++i) {
        const float step = glm::distance(line[i - 1], line[i]);
        if (distance <= step) return Lerp(line[i - 1], line[i], distance / step);
        distance -= step;
    }
    // Reached when the distance exceeds the length, if only by rounding.
    return line.back();
}

std::vector<Line> CutIntoPieces(const Line& line, float pieceLength, float gap) {
    const float length = LengthOf(line);
    const int count = static_cast<int>(std::lround(length / pieceLength));
    if (count < 2) return {line};

    // A ring has a gap at its seam as well; an open line keeps both its ends.
    const bool closed = IsClosed(line);
    // With length 400, pieces of 180 and gap 32, count is 2. An open line has stride 216 and
    // pieces 0..184 and 216..400; a ring has stride 200 and pieces 16..184 and 216..384.
    const float stride = (closed ? length : length + gap) / static_cast<float>(count);
    std::vector<Line> pieces;
    for (int i = 0; i < count; ++i) {
        const float start = (closed ? gap / 2 : 0) + stride * static_cast<float>(i);
        pieces.push_back(Section(line, start, start + stride - gap));
    }
    return pieces;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // Clamping keeps the nearest point on the segment; one without length counts as its start,
    // which avoids dividing by zero.
    const float share =
        SquaredLength(way) > 0 ? Clamp01(glm::dot(point - from, way) / SquaredLength(way)) : 0;
    return glm::distance(point, from + way * share);
}

}  // namespace brivolt::bake
