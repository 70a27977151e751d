#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

/// Bounces off everything it hits. Thrown alone or as a narrow fan of three.
class BulletBallController : public BulletController {
public:
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    static constexpr float kOffsetAngle = 6;
};

}  // namespace brivolt
