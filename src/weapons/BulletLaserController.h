/*
 * Declares a weapon whose shot is a beam instead of a flying bullet. The beam is described as a
 * chain of straight segments, each holding where it ends, which way the next one leaves and
 * whether the chain stops there.
 */
#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

class ParticleSystem;

/// Charges with the pull, then traces its whole beam within Throw. It never flies, and stays in its weapon.
class BulletLaserController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

    // Static because LaserRayController calls it on its own object once its fade completes, with
    // no laser controller at hand.
    static void ReleaseOrDestroy(SceneObject& object);

private:
    static constexpr float kStartTension = 0.4f;

    struct Segment {
        Vec2 end;
        Vec2 nextDirection;
        bool isLast;
    };

    void OnCreate() override;
    void OnEnable() override;
    void UpdateInactiveBullet(float dt, float normalizedTension) override;

    void TraceBeam(Vec2 direction);
    Segment FindSegment(Vec2 from, Vec2 direction);
    Segment SegmentToBorder(Vec2 from, Vec2 direction) const;
    void FlashJoint(Vec3 position);
    void FlashMuzzle(Vec3 position);

    const Template* _laserRayTemplate = nullptr;
    Handle<SceneObject> _redFlash;
    const Template* _centerFlash = nullptr;
    const Template* _styckTemplate = nullptr;
    Handle<ParticleSystem> _laserParticles;

    Handle<Collider> _lastObstacleCollider;
};

}  // namespace brivolt
