#pragma once

#include "weapons/BulletController.h"

namespace brivolt {

class SpriteAnimation;

/// Bursts on the first thing it touches, into a star of ordinary balls.
class BulletStuffedBallController : public BulletController {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr int kGeneratedBallsNumber = 8;

    void BulletStarted(bool playStartHaptic) override;
    void UpdateActiveBullet(float dt) override;
    void Strike(const Hit& hit);
    void Burst(const Hit& hit);
    void ThrowBalls();

    const Template* _bulletBallControllerTemplate = nullptr;
    Handle<SceneObject> _splinters;
    Handle<SpriteAnimation> _spriteAnimation;
    bool _exploded = false;
};

}  // namespace brivolt
