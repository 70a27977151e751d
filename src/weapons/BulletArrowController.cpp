/*
 * Flies an arrow by sweeping the way ahead each frame, acting on what the sweep meets and then
 * moving. Depending on StopsAtNearestHit, it deals with the nearest target alone or hands the
 * sweep to Pierce. Both report whether the arrow bounced, which decides whether it still moves in
 * that frame.
 */
#include "weapons/BulletArrowController.h"

#include "engine/render/SpriteRenderer.h"
#include "weapons/Target.h"

namespace brivolt {

void BulletArrowController::Throw(Vec2 trowDirection, float speedFactor, int index, bool /*rotateToDefault*/,
                                  bool playStartHaptic) {
    BulletController::Throw(Fanned(trowDirection, index, kOffsetAngle), speedFactor, index, false,
                            playStartHaptic);
    DropShadow();
}

void BulletArrowController::BulletStarted(bool playStartHaptic) {
    // Loaded, the arrows lie above the aiming line; in flight they sort with the level.
    for (SceneObject* picture : {face, shadow}) {
        if (picture) picture->GetComponent<SpriteRenderer>().SetSortingOrder(0);
    }
    BulletController::BulletStarted(playStartHaptic);
}

void BulletArrowController::UpdateActiveBullet(float dt) {
    if (DestroyIfOutside()) return;
    const Step step = StepOf(dt);
    const bool bounced = StopsAtNearestHit() ? StrikeNearest(ShortSweep(step)) : Pierce(ShortSweep(step));
    // After a bounce the arrow stays put for this frame, as the step was worked out for the old
    // direction.
    MoveBy(bounced ? Vec2(0) : ShortOfMetal(step.offset));
}

bool BulletArrowController::StrikeNearest(const Sweep& sweep) {
    const std::optional<Hit> hit = Physics::CastNearest(sweep, kAllTargets);
    if (!hit) return false;

    const Target target(hit->collider);
    if (target.IsObstacle()) return BreakThroughOrBounce(*hit);
    if (target.IsBonus()) {
        target.BreakBonus(this);
    } else {
        target.BreakLamp(hit->point);
        // The direction is passed on unchanged, so a lamp does not deflect the arrow.
        BulletCollided(direction(), true);
        if (destroyAfterCollision) MarkToDestroy();
    }
    // Bonuses and lamps do not count as a bounce, so the arrow moves on in the same frame.
    return false;
}

}  // namespace brivolt
