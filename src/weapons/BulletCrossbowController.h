#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

class StickBetweenPoints;

/// A bow whose string follows the pull while it is loaded, and only the bolt once it is shot. The bolt goes
/// through lamps and out of the field; metal turns it only when its point meets it.
class BulletCrossbowController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    static constexpr Vec3 kBoltTopPosition{0, 0.25f, 0};

    void BulletStarted(bool playStartHaptic) override;
    void UpdateInactiveBullet(float dt, float normalizedTension) override;
    void UpdateActiveBullet(float dt) override;
    /// Each returns whether the step has ended.
    bool BounceOffMetal(float length);
    bool SweepThrough(float length);

    Handle<SceneObject> _frameObject;
    Handle<SceneObject> _frameLeftPoint;
    Handle<SceneObject> _frameRightPoint;
    Handle<SceneObject> _bodyObject;
    Handle<SceneObject> _bolt;
    Handle<StickBetweenPoints> _line1;
    Handle<StickBetweenPoints> _line2;
    Handle<SceneObject> _lineStartPoint;
    Handle<SceneObject> _lineEndPoint;
    Handle<SceneObject> _buttonTransform;  // the nock, where the two strings meet
};

}  // namespace brivolt
