#pragma once

#include <optional>

#include "platform/Haptics.h"
#include "weapons/BulletController.h"

namespace brivolt {

/// What the bomb and the mine share: they touch nothing, and then blow up all within their damageRadius.
class ExplosiveBulletController : public BulletController {
public:
    void Describe(Fields& fields) override;

protected:
    /// Breaks and damages all within damageRadius, shakes the view and shows the blast. `impact`, when
    /// given, vibrates once all is hit and before the view shakes. Returns the blast's effect, if it has one.
    SceneObject* Explode(std::optional<HapticPreset> impact = std::nullopt);

private:
    const Template* blowEffectTemplate = nullptr;
};

}  // namespace brivolt
