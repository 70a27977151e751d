#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class RectTransform;

/// Makes the canvas on its object taller on a screen narrower than 9:16, and lets the content fill it.
class CanvasLayoutController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<RectTransform> _contentTransform;
    float _cameraAspect = 0;
};

}  // namespace brivolt
