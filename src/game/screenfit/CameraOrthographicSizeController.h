#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class Camera;

/// Enlarges a camera's view on a screen narrower than 9:16, so that the whole width of the field shows.
class CameraOrthographicSizeController : public Component {
public:
    /// With the flag set the camera has its 9:16 size on every screen.
    void SetIgnoreWideSize(bool ignore);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void ApplySize();

    Handle<Camera> _camera;
    float _orthographicSize_9x16 = 11.04f;
    bool _ignoreWideSize = false;
};

}  // namespace brivolt
