#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

/// One of a wide fan of three. No lamp turns it aside, and no edge keeps it in the field.
class BulletArrowController : public BulletController {
public:
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    static constexpr float kOffsetAngle = 15;

    void BulletStarted(bool playStartHaptic) override;
    void UpdateActiveBullet(float dt) override;
    /// True when it has bounced.
    bool StrikeNearest(const Sweep& sweep);
};

}  // namespace brivolt
