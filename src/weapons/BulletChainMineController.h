#pragma once

#include "weapons/BulletController.h"
#include "weapons/Spin.h"

namespace brivolt {

/// Floats over lamps and obstacles, dropping its mines one by one, and leaves the field when it is empty.
class BulletChainMineController : public BulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    void UpdateActiveBullet(float dt) override;
    bool HasMines() const { return _minesContainer && _minesContainer->ChildCount() > 0; }
    void BreakBonuses(const Sweep& sweep);
    void DropMine();

    Spin _spin{100, 200};
    Handle<SceneObject> _minesContainer;
    float _timeToNextMine = 0;
};

}  // namespace brivolt
