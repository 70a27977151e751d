#pragma once

#include "weapons/BulletController.h"
#include "weapons/Spin.h"

namespace brivolt {

/// Flies along quarter circles, all turning the same way, each starting where the last ended or bounced.
/// Its velocity stays what it was at the start of the arc.
class BulletBoomerangController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    void UpdateActiveBullet(float dt) override;
    void InteractBumper(const Hit& hit) override;
    void BounceOffLamp(const Hit& hit) override;

    void StartArc(Vec2 heading);
    void StartNextArc();
    /// False when the point is within the edges.
    bool BounceOffEdgeAt(Vec2 point, Vec2 tangent);
    void LeaveWake(float dt);

    Spin _spin{100, 200};
    float _shadowPlaceInterval = 0.05f;

    float _curveDirection = 1;  // 1 is counter-clockwise
    float _curveRadius = 0;
    float _trajectoryProgress = 0;
    float _trajectoryDuration = 0;
    Vec2 _curveCenter{};
    float _startAngle = 0;
    float _timeToNextShadow = 0;
};

}  // namespace brivolt
