#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/effects/Tumble.h"

namespace brivolt {

/// A piece of a bomb's shell, which flies straight out of the blast.
class SplinterController final : public Component {
public:
    /// `addRotation` is the bomb's, in degrees.
    void AnimateWithAddRotation(float addRotation);

    void Describe(Fields& fields) override;

private:
    void Update(float dt) override;

    float directionAngle = 0;
    Handle<SpriteRenderer> spriteRenderer;
    bool _activated = false;
    Vec3 _deltaPosition{};  // per second
    Vec3 _initPosition{};
    Tumble _tumble;
};

}  // namespace brivolt
