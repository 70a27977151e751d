#pragma once

#include "weapons/ExplosiveBulletController.h"

namespace brivolt {

class SpriteRenderer;

/// Lies where its carrier dropped it, blinks faster and faster, and explodes.
class BulletMineController : public ExplosiveBulletController {
public:
    void Describe(Fields& fields) override;

private:
    void BulletStarted(bool playStartHaptic) override;
    void UpdateActiveBullet(float dt) override;
    void LateUpdate(float dt) override;

    Handle<SpriteRenderer> _redHalo;
    Handle<SpriteRenderer> _redPip;

    bool _initialized = false;
    float _timeToExplosion = 0;
    float _haloPulseTimeLeft = 0;
    float _timeToPulse = 0;
};

}  // namespace brivolt
