/*
 * Registers cameras per world and converts between world, viewport and screen positions. The
 * conversions all derive from the view rectangle, which is computed anew from the object's
 * position, the size and the aspect at each call.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTargets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace brivolt {
namespace {

constexpr int kLayerCount = 32;

struct Cameras {
    std::vector<Camera*> all;
};

}  // namespace

void Camera::Target::Describe(Fields& fields) {
    fields("name", name);
    fields("size", size);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", _orthographicSize);
    fields("depth", _depth);
    fields("layers", _layers);
    fields("target", _target);
    fields("backdrop", _backdrop);
}

std::vector<Camera*>& Camera::All() {
    return PerWorld<Cameras>().all;
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        // Disabled cameras stay registered until destroyed, so running has to be tested; among
        // several candidates the first created wins, whatever its depth.
        if (camera->IsRunning() && !camera->_target) return camera;
    }
    return nullptr;
}

void Camera::OnCreate() {
    for (const int layer : _layers) {
        // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such
        // layers are skipped. Layers 0 and 3 give the mask 9.
        if (layer >= 0 && layer < kLayerCount) _layerMask |= 1u << layer;
    }
    if (_target) {
        _targetTexture = RenderTargets::Named(_target->name);
        _targetTexture->Reset(_target->size);
    }
    All().push_back(this);
}

void Camera::OnEnable() {
    _owesPicture = true;
}

void Camera::OnDestroy() {
    std::erase(All(), this);
}

float Camera::aspect() const {
    return _target ? _target->size.x / _target->size.y : PerWorld<Screen>().Aspect();
}

Rect Camera::View() const {
    const Vec2 center = Object().Position();
    // With size 5 and aspect 2, the half extent is (10, 5), a view 20 wide and 10 high.
    const Vec2 half = Vec2(aspect(), 1) * _orthographicSize;
    return {center - half, center + half};
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    const Rect view = View();
    return view.min + point / PerWorld<Screen>().size * view.Size();
}

}  // namespace brivolt
