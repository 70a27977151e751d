#include "engine/physics/Collider.h"

#include "engine/physics/ColliderTree.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

const Shape& Collider::WorldShape() const {
    if (_shapeIsStale || !IsRunning()) {
        _shapeIsStale = false;
        _shape.Clear();
        const Affine& placement = Object().LocalToWorld();
        if (!placement.IsFlat()) AddPieces(_shape, placement);
    }
    return _shape;
}

void Collider::OnEnable() {
    WatchTransform();
    _shapeIsStale = true;
    // Built now, so that its memory is there before the first throw asks for it.
    WorldShape();
    PerWorld<ColliderTree>().Add(*this);
}

void Collider::OnDisable() {
    PerWorld<ColliderTree>().Remove(*this);
}

void Collider::OnTransformChanged() {
    _shapeIsStale = true;
    if (IsRunning()) PerWorld<ColliderTree>().NoteMoved(*this);
}

}  // namespace brivolt
