#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Math.h"
#include "engine/physics/Sweep.h"

namespace brivolt {

/// Where a sweep first touches a shape.
struct Contact {
    Vec2 point{};   // on the shape's surface
    Vec2 normal{};  // unit length, out of the shape
    float distance = 0;
};

/// Any outline, as a union of convex pieces. A piece is the hull of its corners grown by a radius, so one
/// corner makes a circle and two a capsule.
class Shape {
public:
    /// Keeps the memory, so that a shape that moves is rebuilt without allocating.
    void Clear();
    /// `coordinates` are x, y, x, y... in either winding, and are moved by `placement`.
    void AddPiece(std::span<const float> coordinates, float radius, const Affine& placement);

    bool IsEmpty() const { return _pieces.empty(); }
    const Rect& bounds() const { return _bounds; }

    bool Overlaps(Vec2 center, float radius) const;

    /// A sweep that starts overlapping touches at distance 0, at the surface point nearest to its origin.
    /// A ray that starts on the surface and leaves it does not.
    std::optional<Contact> Cast(Sweep sweep) const;

private:
    struct Piece {
        Rect bounds;
        int firstCorner;
        int cornerCount;
        float radius;
    };

    std::span<const Vec2> CornersOf(const Piece& piece) const;
    Contact NearestSurface(Vec2 point) const;
    Contact NearestSurfaceFromInside(Vec2 point) const;

    std::vector<Vec2> _corners;
    std::vector<Piece> _pieces;
    Rect _bounds;
};

}  // namespace brivolt
