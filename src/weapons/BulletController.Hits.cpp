/*
 * Decides what a projectile does to the things its sweep finds and what they do to it. The flight
 * calls HitNearest for kinds that stop or turn at their first hit and Pierce for those that go
 * through; a true result makes it drop the rest of the step. Both sort colliders into bonuses,
 * obstacles and lamps through Target. A bounce places the projectile at the surface before it
 * turns _moveSpeedVector.
 */
#include "weapons/BulletController.h"

#include <ranges>

#include "audio/AudioSettings.h"
#include "weapons/Target.h"

namespace brivolt {
namespace {

/// Left between a projectile and the obstacle it has bounced off, so that the next sweep starts clear.
constexpr float kObstacleGap = 0.1f;

}  // namespace

bool BulletController::HitNearest(const Sweep& sweep) {
    const std::optional<Hit> hit = Physics::CastNearest(sweep, kAllTargets);
    if (!hit) return false;

    const Target target(hit->collider);
    if (target.IsBonus()) {
        target.BreakBonus(this);
        return false;
    }
    if (target.IsObstacle()) {
        // The result is not used: a plank that breaks still turns the projectile here, while
        // Pierce lets it fly on.
        DamageBumper(*hit);
        InteractBumper(*hit);
    } else {
        target.BreakLamp(hit->point);
        BounceOffLamp(*hit);
        if (destroyAfterCollision) MarkToDestroy();
    }
    return true;
}

bool BulletController::Pierce(const Sweep& sweep) {
    bool bounced = false;
    bool brokeLamp = false;
    for (const Hit& hit : Physics2DQueryUtility::SortedHits(sweep, kAllTargets) | std::views::reverse) {
        const Target target(hit.collider);
        if (target.IsBonus()) {
            target.BreakBonus(this);
        } else if (target.IsObstacle()) {
            bounced = BreakThroughOrBounce(hit);
            if (bounced) break;
        } else {
            target.BreakLamp(hit.point);
            brokeLamp = true;
        }
    }
    // One report for the step, however many lamps broke. The sweep still holds the direction from
    // before a bounce.
    if (brokeLamp) BulletCollided(sweep.direction, true);
    return bounced;
}

bool BulletController::BreakThroughOrBounce(const Hit& hit) {
    if (DamageBumper(hit)) return false;
    InteractBumper(hit);
    return true;
}

bool BulletController::DamageBumper(const Hit& hit) {
    const Target target(hit.collider);
    if (target.DamageWood(damageForWood)) return true;
    if (!stoppedByWood || !target.IsWood()) return false;
    StickIn(hit);
    return true;
}

void BulletController::StickIn(const Hit& hit) {
    AudioSettings::PlayGameEffect(GameEffect::ShurikenWood);
    // Stops the flight in Update and keeps the picture at its angle of impact, since the velocity
    // cleared below has no direction to turn it to.
    _frozen = true;
    // Behind the plank, which hides the part that has gone in.
    if (face) face->SetLocalPosition(face->LocalPosition() + Vec3(0, 0, 2));
    PlaceAgainst(hit);
    _moveSpeedVector = {};
    Target(hit.collider).HoldInWood(Object());
    if (_trailRenderer) _trailRenderer->SetEnabled(false);
}

void BulletController::InteractBumper(const Hit& hit) {
    BounceOffObstacle(hit);
    // Only obstacles count, not edges or lamps. From 50, the fiftieth bounce brings this to 0.
    if (--_bouncesToDestroy <= 0) MarkToDestroy();
}

void BulletController::BounceOffObstacle(const Hit& hit) {
    PlaceAgainst(hit, kObstacleGap);
    Reflect(hit.normal);
    BulletCollided(direction(), false);
    Target(hit.collider).PlayBounceSound();
    AddEffect(effectTemplate, hit.point);
}

void BulletController::BounceOffLamp(const Hit& hit) {
    // Kept before Reflect overwrites the velocity, because a lamp reports the incoming blow and an
    // obstacle the outgoing one.
    const Vec2 incoming = direction();
    PlaceAgainst(hit);
    Reflect(hit.normal);
    BulletCollided(incoming, true);
}

void BulletController::PlaceAgainst(const Hit& hit, float gap) {
    // With a radius of 0.5 and a gap of 0.1, the centre ends 0.6 from the point of contact.
    PlaceAt(hit.point + hit.normal * (damageRadius + gap));
}

void BulletController::Reflect(Vec2 normal) {
    _moveSpeedVector = glm::reflect(direction(), normal) * _speed;
}

}  // namespace brivolt
