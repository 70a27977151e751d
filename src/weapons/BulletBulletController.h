#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

/// What the pistols fire: the default flight, nose first.
class BulletBulletController : public BulletController {
public:
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;
    void ResetForPool() override;

private:
    void UpdateActiveBullet(float dt) override;
    void UpdateRotation();

    Vec2 prevSpeedVector{};
};

}  // namespace brivolt
