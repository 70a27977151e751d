#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

namespace brivolt {

/// The turning of a projectile's picture: the harder the throw, the faster.
struct Spin {
    float speedMin;  // degrees per second
    float speedMax;
    float speed = 0;
    float angle = 0;

    /// Among the fields of the projectile itself.
    void DescribeIn(Fields& fields) {
        fields("rotationSpeedMin", speedMin);
        fields("rotationSpeedMax", speedMax);
    }
    void Start(float strength) { speed = Lerp(speedMin, speedMax, strength); }
    float Advance(float dt) { return angle += speed * dt; }
};

}  // namespace brivolt
