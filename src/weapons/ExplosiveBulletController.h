#pragma once

#include "platform/Haptics.h"
#include "weapons/BulletController.h"

namespace brivolt {

/// What the bomb and the mine share: they touch nothing, and then blow up all within their damageRadius.
class ExplosiveBulletController : public BulletController {
public:
    void Describe(Fields& fields) override;

protected:
    /// Returns the explosion's effect, if there is one.
    SceneObject* Explode(HapticPreset haptic);

private:
    const Template* blowEffectTemplate = nullptr;
};

}  // namespace brivolt
