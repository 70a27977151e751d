#pragma once

#include "weapons/BulletController.h"
#include "weapons/Spin.h"

namespace brivolt {

/// Splits into two smaller balls at each edge or lamp, until the last generation bounces like any ball.
class SeparatingBallController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;
    void ResetForPool() override;

private:
    void UpdateActiveBullet(float dt) override;
    bool CanSplit() const { return _currentSplitLevel < _maxSplits; }
    void Split();

    int _maxSplits = 2;
    float _sizeDecrease = 0.5f;
    float _splitDirectionAngle = 20;
    Spin _spin{1000, 2000};
    int _currentSplitLevel = 0;
};

}  // namespace brivolt
