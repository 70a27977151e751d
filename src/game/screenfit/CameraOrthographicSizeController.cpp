/*
 * Sets a camera's orthographic size from the screen's aspect when the object is created and again
 * when the flag changes. A later change of aspect is not followed by itself.
 */
#include "game/screenfit/CameraOrthographicSizeController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/screenfit/ScreenFit.h"

namespace brivolt {

void CameraOrthographicSizeController::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("orthographicSize_9x16", _orthographicSize_9x16);
    fields("ignoreWideSize", _ignoreWideSize);
}

void CameraOrthographicSizeController::SetIgnoreWideSize(bool ignore) {
    _ignoreWideSize = ignore;
    ApplySize();
}

void CameraOrthographicSizeController::OnCreate() {
    ApplySize();
}

void CameraOrthographicSizeController::ApplySize() {
    if (!_camera) return;
    if (_ignoreWideSize) {
        _camera->SetOrthographicSize(_orthographicSize_9x16);
    } else if (_camera->aspect() < kReferenceAspect) {
        _camera->SetOrthographicSize(_orthographicSize_9x16 * NarrowScreenFactor(_camera->aspect()));
    }
}

}  // namespace brivolt
