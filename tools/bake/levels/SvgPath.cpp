/*
 * Turns path text into polylines in a single pass. A reader eats the text from the front, one
 * command at a time; each command starts a new line or moves the pen and extends the newest line.
 * Straight lines, curves and arcs all end in `Trace`, which spaces their points. The first problem
 * found ends the reading with an exception that quotes the whole path.
 */
#include "bake/levels/SvgPath.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace brivolt::bake {
namespace {

constexpr float kStep = 2;
constexpr float kLargestNumber = 100'000;

class PathReader {
public:
    explicit PathReader(std::string_view path) : _path(path), _rest(path) {}

    std::vector<Line> Read() {
        if (const bool circle = Take("circle"); circle || Take("ellipse")) {
            const Vec2 center = Point();
            const Vec2 radii = circle ? Vec2(Number()) : Point();
            MoveTo(center - Vec2(0, radii.y));
            Sweep(center, radii, 0, -90, 360);
            if (!AtEnd()) Fail("too many numbers");
        }
        while (!AtEnd()) Command();
        if (_lines.empty()) Fail("nothing is drawn");
        for (const Line& line : _lines) {
            if (line.size() < 2) Fail("a subpath has no length");
        }
        return _lines;
    }

private:
    void Command() {
        const char previous = _command;
        if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
            _relative = std::islower(static_cast<unsigned char>(_rest.front()));
            _command = static_cast<char>(std::toupper(_rest.front()));
            _rest.remove_prefix(1);
        } else if (previous == 'M') {
            // `_relative` stays as the M left it: "m 1 1 2 0" draws a line to (3, 1).
            _command = 'L';
        } else if (previous == 'Z') {
            Fail("a number follows Z");
        }
        if (_lines.empty() && _command != 'M') Fail("it must start with M");

        const Vec2 base = _relative ? _pen : Vec2();
        // Mirrors the last control point through the pen: pen (10, 0) and control (8, 3) give (12,
        // -3). Unless the previous command was a curve of the same family, `_control` is stale and
        // the pen itself serves.
        const auto reflected = [&](std::string_view family) {
            return family.find(previous) == family.npos ? _pen : 2.0f * _pen - _control;
        };
        switch (_command) {
            case 'M': return MoveTo(base + Point());
            case 'L': return LineTo(base + Point());
            case 'H': return LineTo({base.x + Number(), _pen.y});
            case 'V': return LineTo({_pen.x, base.y + Number()});
            case 'Z': return LineTo(_lines.back().front());
            case 'C': return Cubic(base + Point(), base);
            case 'S': return Cubic(reflected("CS"), base);
            case 'Q': return Quadratic(base + Point(), base);
            case 'T': return Quadratic(reflected("QT"), base);
            case 'A': return Arc(base);
            default: Fail(fmt::format("{} is not a command", _command));
        }
    }

    void MoveTo(Vec2 point) {
        _lines.push_back({point});
        _pen = point;
    }

    void LineTo(Vec2 end) {
        // The start is copied because `Trace` moves `_pen` while it still calls the shape.
        Trace(glm::distance(_pen, end), [&, start = _pen](float t) { return Lerp(start, end, t); });
    }

    void Cubic(Vec2 first, Vec2 base) {
        _control = base + Point();
        Curve(_pen, first, _control, base + Point());
    }

    // Drawn as a cubic whose inner points lie two thirds of the way from either end to the control
    // point: (0, 0), (3, 6), (6, 0) gives (2, 4) and (4, 4). `_control` keeps the quadratic's own
    // point for a following T to mirror.
    void Quadratic(Vec2 control, Vec2 base) {
        _control = control;
        const Vec2 end = base + Point();
        Curve(_pen, Lerp(_pen, control, 2 / 3.0f), Lerp(end, control, 2 / 3.0f), end);
    }

    void Curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        Trace(LengthOf({a, b, c, d}), [&](float t) {
            const Vec2 middle = Lerp(b, c, t);
            return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
        });
    }

    void Arc(Vec2 base) {
        Vec2 radii = glm::abs(Point());
        const float tilt = Number();
        const bool large = Flag();
        const bool clockwise = Flag();
        const Vec2 end = base + Point();
        if (radii.x == 0 || radii.y == 0 || end == _pen) return LineTo(end);

        // Solved on the unit circle that the ellipse is a stretched copy of.
        Vec2 half = Rotated((_pen - end) / 2.0f, -tilt) / radii;
        const float tooSmall = std::max(glm::length(half), 1.0f);
        // Radii too short to span both ends grow until they just do: with radii of 5 and ends 20
        // apart, `half` is 2 long, so the radii become 10 and the centre falls midway.
        radii *= tooSmall;
        half /= tooSmall;
        // Rounding can leave `half` a hair longer than 1, and the root of a negative number would
        // be NaN.
        const float rise = std::sqrt(std::max(1 / SquaredLength(half) - 1, 0.0f));
        const Vec2 center = Vec2(half.y, -half.x) * (large != clockwise ? rise : -rise);
        const float from = AngleOf(half - center);
        float turn = AngleOf(-half - center) - from;
        // The plain difference may run the wrong way round: from 170 to -170 degrees it is -340,
        // which becomes 20 for a clockwise arc.
        if (clockwise != (turn > 0)) turn += clockwise ? 360 : -360;
        Sweep((_pen + end) / 2.0f + Rotated(center * radii, tilt), radii, tilt, from, turn);
    }

    void Sweep(Vec2 center, Vec2 radii, float tilt, float from, float turn) {
        Trace(std::abs(turn) * kDegToRad * std::max(radii.x, radii.y),
              [&](float t) { return center + Rotated(DirectionAt(from + turn * t) * radii, tilt); });
    }

    // Samples the shape at even shares, the last at its very end. A length of 5 gives three steps;
    // a length of 0 gives none and leaves the pen alone. A point within 0.02 of the last one kept
    // is dropped, though the pen still moves there.
    template <class Shape>
    void Trace(float length, Shape shape) {
        const int steps = static_cast<int>(std::ceil(length / kStep));
        for (int i = 1; i <= steps; ++i) {
            _pen = shape(static_cast<float>(i) / static_cast<float>(steps));
            if (glm::distance(_pen, _lines.back().back()) > 0.02f) _lines.back().push_back(_pen);
        }
    }

    bool AtEnd() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\t\n"), _rest.size()));
        return _rest.empty();
    }

    bool Take(std::string_view word) {
        if (AtEnd() || !_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    // Takes a single character, as flags may be packed: "0110" reads as 0, 1 and then the number
    // 10.
    bool Flag() {
        if (Take("1")) return true;
        if (!Take("0")) Fail("an arc's flag is 0 or 1");
        return false;
    }

    float Number() {
        // from_chars refuses a leading plus. Even without one, this call skips the separators
        // before the number.
        Take("+");
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // The negated comparison also catches NaN, which from_chars accepts as a number.
        if (error != std::errc() || !(std::abs(number) < kLargestNumber)) Fail("a number is missing");
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return number;
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(fmt::format("path \"{}\": {}", _path, problem));
    }

    std::string_view _path;
    std::string_view _rest;
    std::vector<Line> _lines;
    char _command = ' ';
    bool _relative = false;
    Vec2 _pen{};
    Vec2 _control{};
};

}  // namespace

std::vector<Line> FlattenPath(std::string_view path) {
    return PathReader(path).Read();
}

}  // namespace brivolt::bake
