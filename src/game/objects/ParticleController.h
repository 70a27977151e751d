#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// A piece of a broken bumper: it tumbles down and removes itself below the field.
class ParticleController : public Component {
public:
    void Activate();

private:
    void Update(float dt) override;

    bool _active = false;
    Vec3 _moveSpeed{};
    float _rotationSpeed = 0;  // degrees per second
};

}  // namespace brivolt
