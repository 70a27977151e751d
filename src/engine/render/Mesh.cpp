/*
 * The bounds cover all vertices, including those that no index uses.
 */
#include "engine/render/Mesh.h"

#include "engine/math/Bounds.h"

namespace brivolt {

Rect Mesh::Bounds() const {
    return BoundsOf(vertices);
}

}  // namespace brivolt
