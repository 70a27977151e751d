/*
 * Fires a beam that is traced and drawn whole within Throw, instead of a projectile that moves.
 * TraceBeam asks FindSegment for one straight piece after another, each starting where the last
 * ended, and spawns a ray for it and a flash at each joint. Obstacles that reflect the laser turn
 * it, as do the sides and top, while the bottom lets it out. _lastObstacleCollider carries the
 * latest reflection from one piece to the next.
 */
#include "weapons/BulletLaserController.h"

#include <limits>

#include "audio/AudioSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "game/effects/LaserFlashController.h"
#include "game/pools/PooledGameplayObject.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/LaserRayController.h"
#include "weapons/Spawning.h"
#include "weapons/Target.h"

namespace brivolt {
namespace {

// Ends a beam that would never leave, such as a level one running from side to side.
constexpr int kMostSegments = 25;
constexpr float kLongestSegment = 30;
constexpr float kMuzzleDistance = 0.7f;
// Infinity loses every comparison with a real distance, so a border that is not ahead is never
// chosen.
constexpr float kNever = std::numeric_limits<float>::infinity();

/// How far the beam runs before one of its coordinates reaches the border that it is heading for.
float DistanceToBorder(float from, float direction, float low, float high) {
    // Nearly parallel to the border: the division below would blow up.
    if (std::abs(direction) <= 0.001f) return kNever;
    const float distance = ((direction > 0 ? high : low) - from) / direction;
    // Leaves out a border that the beam stands on or has passed, as after a bounce. From 3 with a
    // direction of 0.5 and a border at 5, the distance is 4.
    if (distance > 0.01f) return distance;
    return kNever;
}

}  // namespace

void BulletLaserController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("laserRayTemplate", _laserRayTemplate);
    fields("redFlash", _redFlash);
    fields("centerFlash", _centerFlash);
    fields("styckTemplate", _styckTemplate);
    fields("laserParticles", _laserParticles);
}

void BulletLaserController::OnCreate() {
    BulletController::OnCreate();
    // Already here as well as in Start, because a shot needs the field's size for its whole path
    // at once.
    MeasureField();
}

void BulletLaserController::OnEnable() {
    BulletController::OnEnable();
    // Its last shot turned it upright within a weapon that was aimed elsewhere.
    Object().SetLocalRotation(0);
}

void BulletLaserController::UpdateInactiveBullet(float /*dt*/, float normalizedTension) {
    // The part of the pull beyond kStartTension, stretched to 0 to 1. If that were 0.2, a tension
    // of 0.6 would give 0.5, and a particle rate of 15.
    const float charge = Clamp01((normalizedTension - kStartTension) / (1 - kStartTension));
    _redFlash->SetLocalScale(charge);
    if (normalizedTension > kStartTension) {
        if (!_laserParticles->IsPlaying()) _laserParticles->Play();
        _laserParticles->SetRateOverTime(10 + 10 * charge);
    } else if (_laserParticles->IsPlaying()) {
        _laserParticles->Stop();
    }
}

// Does not call the base Throw, so _activated stays false: the weapon keeps its parent, does not
// fly, and goes on showing its charge.
void BulletLaserController::Throw(Vec2 trowDirection, float speedFactor, int /*index*/, bool rotateToDefault,
                                  bool playStartHaptic) {
    SetVelocity(trowDirection, speedFactor);
    if (rotateToDefault) Object().SetRotation(0);
    TraceBeam(trowDirection);
    FlashMuzzle(Object().Position() + Vec3(Normalized(trowDirection) * kMuzzleDistance, 0));
    AudioSettings::PlayGameEffect(GameEffect::Laser);
    BulletStarted(playStartHaptic);
}

void BulletLaserController::TraceBeam(Vec2 direction) {
    // The last shot may have ended on an obstacle, which must still turn this shot's first segment.
    _lastObstacleCollider = nullptr;
    Vec3 from = Object().Position();
    for (int number = 1;; ++number) {
        const Segment segment = FindSegment(from, direction);
        Vec3 drawnEnd(segment.end, 0);
        // Cuts only the drawing and its joint; the next segment still starts at the true end.
        if (glm::distance(from, drawnEnd) > kLongestSegment)
            drawnEnd = from + Vec3(direction * kLongestSegment, 0);
        if (SceneObject* ray =
                SpawnOrCopy(GameplayPoolRegistry::LaserRay, _laserRayTemplate, Object().Position())) {
            ray->GetComponent<LaserRayController>().Perform(from, drawnEnd, BulletsInLevels::LaserDuration());
        }
        // The last segment gets no joint, since nothing follows it.
        if (segment.isLast || number == kMostSegments) return;

        FlashJoint(drawnEnd);
        from = {segment.end, 0};
        direction = segment.nextDirection;
    }
}

// Only the first obstacle in the way counts, so metal behind wood does not turn the beam.
BulletLaserController::Segment BulletLaserController::FindSegment(Vec2 from, Vec2 direction) {
    const std::optional<Hit> hit = Physics::CastNearest(Sweep::Ray(from, direction), kObstacles);
    // A ray that starts on the obstacle it was just turned by could meet it again at once, so the
    // same collider may not turn two segments in a row.
    if (hit && hit->collider != _lastObstacleCollider && Target(hit->collider).ReflectsLaser()) {
        _lastObstacleCollider = hit->collider;
        return {hit->point, glm::reflect(direction, hit->normal), false};
    }
    // After a run to the border the same obstacle may turn the beam again.
    _lastObstacleCollider = nullptr;
    return SegmentToBorder(from, direction);
}

BulletLaserController::Segment BulletLaserController::SegmentToBorder(Vec2 from, Vec2 direction) const {
    constexpr float kLengthWithoutBorder = 5;
    const Vec2 border = _gameSize + 0.02f;
    const float toSide = DistanceToBorder(from.x, direction.x, -border.x, border.x);
    // Downwards the limit is kFieldBound, far below the centre, not the field's edge as at the
    // top.
    const float toEnd = DistanceToBorder(from.y, direction.y, -kFieldBound, border.y);
    // With borders at 5 and 10, a beam from the centre along (0.6, 0.8) needs 8.33 to the side and
    // 12.5 to the top. It turns at the side, near (5, 6.67), and goes on along (-0.6, 0.8).
    if (toSide < toEnd) return {from + direction * toSide, {-direction.x, direction.y}, false};
    // When neither border is ahead, the segment gets a fixed length instead of an infinite one.
    return {from + direction * (toEnd == kNever ? kLengthWithoutBorder : toEnd),
            {direction.x, -direction.y},
            direction.y < 0 && toEnd < toSide};
}

void BulletLaserController::FlashJoint(Vec3 position) {
    SceneObject* joint = SpawnOrCopy(GameplayPoolRegistry::LaserStick, _styckTemplate, position);
    if (!joint) return;
    const float duration = BulletsInLevels::LaserDuration();
    // The fade starts after a third of the duration and takes half of it: for 0.6 seconds it runs
    // from 0.2 to 0.5, and then the joint is given back.
    Tween::Fade(joint->GetComponent<SpriteRenderer>(), 0, duration / 2)
        .Delayed(duration / 3)
        .OnComplete([joint] { ReleaseOrDestroy(*joint); });
}

void BulletLaserController::FlashMuzzle(Vec3 position) {
    SceneObject* red = SpawnOrCopy(GameplayPoolRegistry::LaserRedFlash, _redFlash.Get(), position);
    // The template is the weapon's own charge glow, whose scale follows the pull, so a copy has to
    // be set to full size.
    if (red) red->SetLocalScale(1);
    for (SceneObject* flash :
         {red, SpawnOrCopy(GameplayPoolRegistry::LaserCenterFlash, _centerFlash, position)}) {
        if (flash)
            flash->GetComponent<LaserFlashController>().FadeOutAndDestroy(BulletsInLevels::LaserDuration());
    }
}

void BulletLaserController::ReleaseOrDestroy(SceneObject& object) {
    PooledGameplayObject::ReleaseOrDestroy(object);
}

}  // namespace brivolt
