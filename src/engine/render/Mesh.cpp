#include "engine/render/Mesh.h"

namespace brivolt {

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Rect bounds{vertices.front(), vertices.front()};
    for (const Vec2 vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

}  // namespace brivolt
