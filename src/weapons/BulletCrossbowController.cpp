/*
 * Draws the bow while it is loaded and flies the bolt after the shot. UpdateInactiveBullet moves
 * the string and bolt with the pull; Throw runs the base version, which calls BulletStarted to
 * hide the bow. In flight, metal is looked for first along a thin ray, and only if there is none
 * does the wide sweep deal with lamps, bonuses and wood. Either one can end the step.
 */
#include "weapons/BulletCrossbowController.h"

#include "audio/AudioSettings.h"
#include "engine/scene/Fields.h"
#include "weapons/StickBetweenPoints.h"
#include "weapons/Target.h"

namespace brivolt {

void BulletCrossbowController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("frameObject", _frameObject);
    fields("frameLeftPoint", _frameLeftPoint);
    fields("frameRightPoint", _frameRightPoint);
    fields("bodyObject", _bodyObject);
    fields("bolt", _bolt);
    fields("line1", _line1);
    fields("line2", _line2);
    fields("lineStartPoint", _lineStartPoint);
    fields("lineEndPoint", _lineEndPoint);
    fields("buttonTransform", _buttonTransform);
}

void BulletCrossbowController::UpdateInactiveBullet(float /*dt*/, float normalizedTension) {
    const float pull = Clamp01(normalizedTension);
    const Vec3 nock = Lerp(_lineStartPoint->Position(), _lineEndPoint->Position(), pull);
    _buttonTransform->SetPosition(nock);
    // The bolt slides back as the string is drawn: a pull of 0.4 leaves it at 0.25 * 0.6 = 0.15.
    _bolt->SetLocalPosition(kBoltTopPosition * (1 - pull));
    _line1->pointA = _frameLeftPoint->Position();
    _line2->pointA = _frameRightPoint->Position();
    // Both halves of the string end at the same nock, so they meet at any pull.
    _line1->pointB = _line2->pointB = nock;
}

void BulletCrossbowController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                     bool playStartHaptic) {
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    // Or the bolt would point straight up until its first step.
    UpdateArrowRotation();
    DropShadow();
    AudioSettings::PlayGameEffect(GameEffect::Crossbow);
}

void BulletCrossbowController::BulletStarted(bool playStartHaptic) {
    _frameObject->SetActive(false);
    _line1->Object().SetActive(false);
    _line2->Object().SetActive(false);
    _bodyObject->SetActive(false);
    BulletController::BulletStarted(playStartHaptic);
}

void BulletCrossbowController::UpdateActiveBullet(float dt) {
    if (DestroyIfOutside()) return;
    const Vec2 step = StepOf(dt).offset;
    const float length = glm::length(step);
    // The order matters: a zero step has no direction to sweep along, and a bolt that metal has
    // turned must not go on to sweep in the same step.
    const bool stopped = length == 0 || BounceOffMetal(length) || SweepThrough(length);
    // A bounce or a plank has already placed the bolt, so the old step must not be added. The zero
    // move still lets the picture turn to a new direction.
    MoveBy(stopped ? Vec2(0) : step);
}

bool BulletCrossbowController::BounceOffMetal(float length) {
    // From the middle of the bolt, since in a corner its point may already be past a thin bar.
    constexpr float kLookAhead = 0.11f;
    // With a radius of 0.2 and a step of 0.3, the ray reaches 0.61 from the centre.
    const Sweep ahead = Sweep::Ray(Position(), direction(), damageRadius + length + kLookAhead);
    for (const Hit& hit : Physics2DQueryUtility::SortedHits(ahead, kObstacles)) {
        // Wood is left to SweepThrough.
        if (!Target(hit.collider).IsMetalBumper()) continue;
        InteractBumper(hit);
        return true;
    }
    return false;
}

bool BulletCrossbowController::SweepThrough(float length) {
    const Sweep sweep = SweepOver(length);
    bool stopped = false;
    bool brokeLamp = false;
    for (const Hit& hit : Physics2DQueryUtility::SortedHits(sweep, kAllTargets)) {
        const Target target(hit.collider);
        if (target.IsObstacle()) {
            // False for an obstacle that neither broke nor held the bolt, and the loop goes on
            // past it. True ends the loop, so later hits are untouched in this step.
            stopped = DamageBumper(hit);
            if (stopped) break;
        } else if (target.IsBonus()) {
            target.BreakBonus(this);
        } else {
            target.BreakLamp(hit.point);
            if (destroyAfterCollision) MarkToDestroy();
            brokeLamp = true;
        }
    }
    // Several lamps in one step make a single report.
    if (brokeLamp) BulletCollided(sweep.direction, true);
    return stopped;
}

}  // namespace brivolt
