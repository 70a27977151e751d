/*
 * Deals a circular blast: Explode gathers the colliders within damageRadius, breaks or damages
 * each by its kind, then reports the collision and adds the blast effect at a random angle.
 */
#include "weapons/ExplosiveBulletController.h"

#include <ranges>

#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "weapons/Target.h"

namespace brivolt {

void ExplosiveBulletController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("blowEffectTemplate", blowEffectTemplate);
}

SceneObject* ExplosiveBulletController::Explode(std::optional<HapticPreset> impact) {
    const auto caught = Physics2DQueryUtility::Overlapping(Position(), damageRadius, kAllTargets);
    // The colliders sit in storage shared by the queries, so another overlap query made inside
    // this loop would overwrite those still to be visited.
    for (const Collider* collider : caught | std::views::reverse) {
        const Target target(collider);
        if (target.IsBonus()) {
            target.BreakBonus(this);
        } else if (target.IsObstacle()) {
            target.DamageWood(damageForWood);
        } else {
            // An overlap yields no contact point to pass on.
            target.BreakLamp(std::nullopt);
        }
    }
    if (impact) Service<Haptics>().Play(*impact);
    BulletCollided({}, true);
    return AddEffect(blowEffectTemplate, Position(), static_cast<float>(Random::Range(0, 360)));
}

}  // namespace brivolt
