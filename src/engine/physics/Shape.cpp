#include "engine/physics/Shape.h"

#include <array>
#include <limits>

#include <box2d/b2_distance.h>

namespace brivolt {
namespace {

/// Box2D's casts stop up to this far from a sharp surface, so anything closer counts as lying on it.
constexpr float kSkin = b2_polygonRadius + b2_linearSlop;
/// Hulls closer than this have no direction from one to the other.
constexpr float kTouching = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using Hull = std::span<const Vec2>;

/// The shortest way from one hull to another.
struct Gap {
    Vec2 from;
    Vec2 to;
    float length;

    Contact OnSurface(float radius, float distance) const {
        const Vec2 normal = (to - from) / length;
        return {from + normal * radius, normal, distance};
    }
};

b2DistanceProxy ProxyOf(Hull hull, float radius = 0) {
    static_assert(sizeof(Vec2) == sizeof(b2Vec2));
    b2DistanceProxy proxy;
    proxy.m_vertices = reinterpret_cast<const b2Vec2*>(hull.data());
    proxy.m_count = static_cast<int32>(hull.size());
    proxy.m_radius = radius;
    return proxy;
}

b2Transform At(Vec2 position) {
    b2Transform transform;
    transform.SetIdentity();
    transform.p.Set(position.x, position.y);
    return transform;
}

Gap GapBetween(Hull fixed, Hull moving, Vec2 movingPosition) {
    const b2DistanceInput input{ProxyOf(fixed), ProxyOf(moving), At({}), At(movingPosition), false};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {{output.pointA.x, output.pointA.y}, {output.pointB.x, output.pointB.y}, output.distance};
}

Gap GapToPoint(Hull hull, Vec2 point) {
    const Vec2 corner{};
    return GapBetween(hull, {&corner, 1}, point);
}

/// How far the moving hull travels before it comes within `clearance` of the fixed one.
std::optional<float> TravelToTouch(Hull fixed, Hull moving, float clearance, const Sweep& sweep) {
    const Vec2 travel = sweep.direction * sweep.length;
    // Box2D gives a hull without radius a skin and then sinks that far in, which cancels out.
    const b2ShapeCastInput input{
        ProxyOf(fixed), ProxyOf(moving, clearance), At({}), At(sweep.origin), {travel.x, travel.y}};
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return std::nullopt;
    return output.lambda * sweep.length;
}

bool Intersect(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A long slanted sweep has bounds that cover half the scene; this rules out what lies beside its path.
bool LiesBeside(const Rect& bounds, const Sweep& sweep) {
    const Vec2 across{-sweep.direction.y, sweep.direction.x};
    const float reach = glm::dot(glm::abs(across), bounds.Size()) / 2 + sweep.radius + kSkin +
                        std::abs(glm::dot(across, sweep.halfWidth)) +
                        std::abs(glm::dot(across, sweep.halfHeight));
    return std::abs(glm::dot(across, bounds.Center() - sweep.origin)) > reach;
}

/// Whether the sweep passes wholly outside one of the hull's sides, with `clearance` to spare. Far cheaper
/// than the distance that would tell the same, and most of what the tree finds near a short sweep is missed
/// so.
bool PassesOutsideASide(Hull hull, float clearance, const Sweep& sweep) {
    if (hull.size() < 3) return false;
    float area = 0;
    for (size_t i = 0; i < hull.size(); ++i) area += Cross(hull[i], hull[(i + 1) % hull.size()]);
    const float outwards = area < 0 ? -1.0f : 1.0f;
    const Vec2 travel = sweep.direction * sweep.length;
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vec2 edge = hull[(i + 1) % hull.size()] - hull[i];
        const float length = glm::length(edge);
        if (length <= kTouching) continue;
        const Vec2 normal = Vec2(edge.y, -edge.x) * (outwards / length);
        const float nearest =
            glm::dot(normal, sweep.origin - hull[i]) + std::min(glm::dot(normal, travel), 0.0f) -
            std::abs(glm::dot(normal, sweep.halfWidth)) - std::abs(glm::dot(normal, sweep.halfHeight));
        if (nearest > clearance + kSkin) return true;
    }
    return false;
}

}  // namespace

void Shape::Clear() {
    _corners.clear();
    _pieces.clear();
    _bounds = {};
}

void Shape::AddPiece(std::span<const float> coordinates, float radius, const Affine& placement) {
    const float scale = std::sqrt(std::max(SquaredLength(placement.xAxis), SquaredLength(placement.yAxis)));
    Piece piece{{Vec2(kInfinity), Vec2(-kInfinity)},
                static_cast<int>(_corners.size()),
                static_cast<int>(coordinates.size() / 2),
                radius * scale};
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        const Vec2 corner = _corners.emplace_back(placement.Point({coordinates[i], coordinates[i + 1]}));
        piece.bounds = {glm::min(piece.bounds.min, corner - piece.radius),
                        glm::max(piece.bounds.max, corner + piece.radius)};
    }
    _bounds = IsEmpty()
                  ? piece.bounds
                  : Rect{glm::min(_bounds.min, piece.bounds.min), glm::max(_bounds.max, piece.bounds.max)};
    _pieces.push_back(piece);
}

bool Shape::Overlaps(Vec2 center, float radius) const {
    const Rect reach{center - radius, center + radius};
    return std::ranges::any_of(_pieces, [&](const Piece& piece) {
        return Intersect(piece.bounds, reach) &&
               GapToPoint(CornersOf(piece), center).length <= radius + piece.radius;
    });
}

std::optional<Contact> Shape::Cast(Sweep sweep) const {
    const Rect reach = sweep.Bounds();
    if (!Intersect(_bounds, reach) || LiesBeside(_bounds, sweep)) return std::nullopt;

    if (sweep.IsRay() && Overlaps(sweep.origin, kSkin)) {
        const Contact start = NearestSurface(sweep.origin);
        const bool inside = glm::dot(sweep.origin - start.point, start.normal) < -kSkin;
        if (inside || glm::dot(sweep.direction, start.normal) < 0) return start;
        // Lifted clear, or it would graze the skin of the neighbouring piece.
        sweep.origin = start.point + start.normal * kSkin;
    }

    const std::array box{sweep.halfWidth + sweep.halfHeight, sweep.halfWidth - sweep.halfHeight,
                         -sweep.halfWidth - sweep.halfHeight, sweep.halfHeight - sweep.halfWidth};
    const Hull moving(box.data(), sweep.IsBox() ? box.size() : 1);
    const float tolerance = sweep.IsBox() ? kSkin : b2_linearSlop;

    std::optional<Contact> first;
    for (const Piece& piece : _pieces) {
        if (!Intersect(piece.bounds, reach) || LiesBeside(piece.bounds, sweep)) continue;
        const Hull hull = CornersOf(piece);
        const float clearance = piece.radius + sweep.radius;
        if (PassesOutsideASide(hull, clearance, sweep)) continue;
        const Gap gap = GapBetween(hull, moving, sweep.origin);
        if (gap.length - clearance <= tolerance) {
            // With one piece, the gap from a circle's centre is already the way to the nearest surface.
            if (_pieces.size() > 1 || sweep.IsBox()) return NearestSurface(sweep.origin);
            return gap.length <= kTouching ? NearestSurfaceFromInside(sweep.origin)
                                           : gap.OnSurface(piece.radius, 0);
        }
        if (gap.length - clearance > (first ? first->distance : sweep.length)) continue;

        const std::optional<float> distance = TravelToTouch(hull, moving, clearance, sweep);
        if (!distance || (first && first->distance <= *distance)) continue;
        const Gap last = GapBetween(hull, moving, sweep.origin + sweep.direction * *distance);
        first = (last.length > kTouching ? last : gap).OnSurface(piece.radius, *distance);
    }
    return first;
}

std::span<const Vec2> Shape::CornersOf(const Piece& piece) const {
    return std::span(_corners).subspan(piece.firstCorner, piece.cornerCount);
}

Contact Shape::NearestSurface(Vec2 point) const {
    Contact nearest;
    float nearestHeight = kInfinity;
    for (const Piece& piece : _pieces) {
        const Gap gap = GapToPoint(CornersOf(piece), point);
        if (gap.length <= kTouching) return NearestSurfaceFromInside(point);
        if (gap.length - piece.radius < nearestHeight) {
            nearestHeight = gap.length - piece.radius;
            nearest = gap.OnSurface(piece.radius, 0);
        }
    }
    return nearest;
}

Contact Shape::NearestSurfaceFromInside(Vec2 point) const {
    Contact nearest{point, {0, 1}};
    float nearestDepth = kInfinity;
    for (const Piece& piece : _pieces) {
        const Hull hull = CornersOf(piece);
        for (size_t i = 0; i < hull.size(); ++i) {
            const Vec2 start = hull[i];
            const Vec2 edge = hull[(i + 1) % hull.size()] - start;
            const Vec2 along = edge == Vec2(0) ? Vec2(-1, 0) : glm::normalize(edge);
            const bool clockwise = Cross(edge, hull[(i + 2) % hull.size()] - start) < 0;
            const Vec2 normal = Vec2(along.y, -along.x) * (clockwise ? -1.0f : 1.0f);
            const Vec2 surface = start + normal * piece.radius +
                                 along * std::clamp(glm::dot(point - start, along), 0.0f, glm::length(edge));
            const float depth = glm::distance(point, surface);
            // A seam between two pieces is no surface; a shape of one piece has none.
            if (depth < nearestDepth &&
                (_pieces.size() == 1 || !Overlaps(surface + normal * kSkin, kTouching))) {
                nearestDepth = depth;
                nearest = {surface, normal};
            }
        }
    }
    return nearest;
}

}  // namespace brivolt
