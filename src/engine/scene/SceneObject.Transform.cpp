/*
 * Stores an object's placement relative to its parent and derives its place in the world on
 * demand. Setters compare and mark, so a real change flags the object and everything below it as
 * moved, and the matrix is rebuilt when LocalToWorld is next read. The world setters translate
 * through the parent into local values and then use the local setters.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RectTransform.h"

namespace brivolt {
namespace {

/// Under a mirrored parent, a child's turn shows the other way round.
float Handedness(const SceneObject& parent) {
    return parent.LocalToWorld().Determinant() < 0 ? -1.0f : 1.0f;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == _position) return;
    _position = position;
    if (_rectangle) _rectangle->FollowLocalPosition();
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + Handedness(*_parent) * _rotation : _rotation;
}

Vec2 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _scale : _scale;
}

void SceneObject::SetPosition(Vec3 position) {
    if (const SceneObject* parent = Parent()) {
        // World z is a plain sum along the hierarchy: under a parent at z 2, a wanted 5 becomes a
        // local 3.
        position = {parent->LocalToWorld().InversePoint(position), position.z - parent->Position().z};
    }
    SetLocalPosition(position);
}

void SceneObject::SetRotation(float degrees) {
    // The inverse of Rotation(): under a mirrored parent at 30 degrees, a wanted 50 gives (50 -
    // 30) * -1 = -20, which reads back as 30 + 20.
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * Handedness(*_parent) : degrees);
}

void SceneObject::MarkMoved() {
    // Stopping here is right only because a set flag implies that all below are flagged too.
    if (std::exchange(_moved, true)) return;
    if (_watched) {
        for (const auto& component : _components) component->OnTransformChanged();
    }
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::UpdateLocalToWorld() const {
    _localToWorld = Affine::From(_position, _rotation, _scale);
    _worldZ = _position.z;
    if (const SceneObject* parent = Parent()) {
        // LocalToWorld() must be called before the parent's _worldZ is read, as it brings both up
        // to date.
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _worldZ += parent->_worldZ;
    }
    _moved = false;
}

}  // namespace brivolt
