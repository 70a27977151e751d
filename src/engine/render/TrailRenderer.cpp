/*
 * Records where the object has been and draws those points as a textured ribbon. LateUpdate ages
 * the points, drops the expired ones and adds the present position; Draw gives each point a rung
 * of two vertices, and the ribbon joins neighbouring rungs with triangles.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace brivolt {
namespace {

/// The ribbon being drawn, shared by all trails so that drawing them allocates nothing.
struct Ribbon {
    Mesh mesh;
    std::vector<Color> colors;

    void Clear() {
        mesh.vertices.clear();
        mesh.uvs.clear();
        mesh.indices.clear();
        colors.clear();
    }

    void AddRung(Vec2 center, Vec2 toEdge, const Sprite& sprite, float along, Color color) {
        // The first rung has nothing to join. With 4 vertices present, first is 2 and the new rung
        // becomes 4 and 5, so the triangles are 2, 3, 4 and 4, 3, 5.
        if (const auto first = static_cast<int>(mesh.vertices.size()) - 2; first >= 0) {
            for (const int corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
        }
        mesh.vertices.insert(mesh.vertices.end(), {center - toEdge, center + toEdge});
        mesh.uvs.insert(mesh.uvs.end(), {sprite.UvAt({along, 0}), sprite.UvAt({along, 1})});
        colors.insert(colors.end(), 2, color);
    }
};

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", _sprite);
    fields("time", _time);
    fields("widthCurve", _widthCurve);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
}

void TrailRenderer::OnCreate() {
    // A negative time counts as 0, because converting a negative float to an unsigned size is
    // undefined.
    _points.reserve(static_cast<std::size_t>(std::max(_time, 0.0f) / Time::kFrame) + 2);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate(float dt) {
    for (Point& point : _points) point.age += dt;
    std::erase_if(_points, [this](const Point& point) { return point.age > _time; });
    const Vec2 here = Object().Position();
    // An object at rest adds nothing, so its trail shrinks to a single point, which Draw skips.
    if (_points.empty() || _points.back().position != here) _points.push_back({here, 0});
}

void TrailRenderer::Draw(DrawList& list) const {
    if (!_sprite || _points.size() < 2) return;

    Ribbon& ribbon = PerWorld<Ribbon>();
    ribbon.Clear();
    const Color endColor = _endColor.value_or(_startColor.WithAlpha(0));
    const std::size_t head = _points.size() - 1;
    for (std::size_t i = 0; i <= head; ++i) {
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec2 heading =
            Normalized(_points[std::min(i + 1, head)].position - _points[i > 0 ? i - 1 : 0].position);
        // The early return keeps head at 1 or more. With five points, i = 0 gives 1, i = 2 gives
        // 0.5 and i = 4 gives 0.
        const float along = 1 - static_cast<float>(i) / static_cast<float>(head);
        ribbon.AddRung(_points[i].position, Vec2(-heading.y, heading.x) * (_widthCurve.At(along) / 2),
                       *_sprite, along, Lerp(_startColor, endColor, along));
    }
    list.AddMesh(_sprite->texture.get(), ribbon.mesh, {}, ribbon.colors);
}

}  // namespace brivolt
