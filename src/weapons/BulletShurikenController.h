/*
 * Declares a bullet that leaves the flight to its base class and adds a Spin, started in Throw and
 * advanced while active.
 */
#pragma once

#include "weapons/BulletController.h"
#include "weapons/Spin.h"

namespace brivolt {

/// The default flight, spinning.
class BulletShurikenController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    void UpdateActiveBullet(float dt) override;

    Spin _spin{1000, 2000};
};

}  // namespace brivolt
