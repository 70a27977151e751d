#include "weapons/ExplosiveBulletController.h"

#include <ranges>

#include "audio/AudioSettings.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "weapons/Target.h"

namespace brivolt {

void ExplosiveBulletController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("blowEffectTemplate", blowEffectTemplate);
}

SceneObject* ExplosiveBulletController::Explode(HapticPreset haptic) {
    const auto caught = Physics2DQueryUtility::Overlapping(Position(), damageRadius, kAllTargets);
    for (const Collider* collider : caught | std::views::reverse) {
        const Target target(collider);
        if (target.IsBonus()) {
            target.BreakBonus(this);
        } else if (target.IsObstacle()) {
            target.DamageWood(damageForWood);
        } else {
            target.BreakLamp(std::nullopt);
        }
    }
    Service<Haptics>().Play(haptic);
    BulletCollided({}, true);
    AudioSettings::PlayGameEffect(GameEffect::BombExplosion);
    return AddEffect(blowEffectTemplate, Position(), static_cast<float>(Random::Range(0, 360)));
}

}  // namespace brivolt
