/*
 * Steers a boomerang by placing it on a circle instead of adding up velocity. StartArc derives the
 * centre, start angle and duration from the current position and a heading, and Update turns
 * elapsed time into a point on that arc. When the arc ends, or an edge, obstacle or lamp turns the
 * boomerang, the velocity is set first and StartNextArc then reads its direction. The turning
 * sense is chosen once per throw.
 */
#include "weapons/BulletBoomerangController.h"

#include "audio/AudioSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "weapons/BoomerangShadowController.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {
namespace {

constexpr float kArcDegrees = 90;
constexpr float kShortestArcTime = 0.1f;
constexpr float kSweepLength = 0.1f;
constexpr float kBottomBound = -14.5f;

Vec2 LeftOf(Vec2 vector) {
    return {-vector.y, vector.x};
}

}  // namespace

void BulletBoomerangController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    _spin.DescribeIn(fields);
    fields("shadowPlaceInterval", _shadowPlaceInterval);
}

void BulletBoomerangController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                      bool playStartHaptic) {
    _spin.Start(speedFactor);
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    DropShadow();
    _curveRadius = BulletsInLevels::BoomerangRadius();
    // A throw to the right curves counter-clockwise; one to the left or straight up curves
    // clockwise.
    _curveDirection = direction().x > 0 ? 1.0f : -1.0f;
    StartArc(direction());
    AudioSettings::PlayGameEffect(GameEffect::BoomerangThrow);
}

void BulletBoomerangController::StartArc(Vec2 heading) {
    // Heading straight up with radius 4 and direction 1, the centre lies 4 to the left and the
    // start angle is 0.
    _curveCenter = Position() + LeftOf(heading) * (_curveRadius * _curveDirection);
    _startAngle = AngleOf(Position() - _curveCenter);
    _trajectoryProgress = 0;
    // Arc length over speed: radius 4 at speed 20 takes 6.28 / 20 = 0.31 seconds. The lower limit
    // keeps the division in the update away from zero.
    _trajectoryDuration = std::max(kArcDegrees * kDegToRad * _curveRadius / _speed, kShortestArcTime);
}

// The first arc is the one the sight has shown. The others are tilted, so that no loop closes on itself.
void BulletBoomerangController::StartNextArc() {
    const float tilt = Random::Range(1.0f, 2.0f);
    StartArc(Rotated(direction(), tilt * Random::Sign()));
}

void BulletBoomerangController::UpdateActiveBullet(float dt) {
    _trajectoryProgress += dt;
    // The clamp lets the last frame land exactly on the arc's end, which the comparison with 1
    // relies on.
    const float share = Clamp01(_trajectoryProgress / _trajectoryDuration);
    const Vec2 spoke = DirectionAt(_startAngle + _curveDirection * kArcDegrees * share);
    const Vec2 point = _curveCenter + spoke * _curveRadius;
    const Vec2 tangent = LeftOf(spoke) * _curveDirection;
    if (BounceOffEdgeAt(point, tangent)) return;

    PlaceAt(point);
    if (share == 1) {
        // Without this, the next arc would set out along the heading this one began with.
        _moveSpeedVector = tangent * _speed;
        return StartNextArc();
    }
    // The bottom does not bounce, so a boomerang that sinks to -14.5 is removed.
    if (HasLeftField() || point.y <= kBottomBound) return Object().Destroy();

    if (StopsAtNearestHit()) {
        HitNearest(SweepOver(kSweepLength));
    } else {
        Pierce(SweepOver(kSweepLength));
    }
    TurnPictures(_spin.Advance(dt * -_curveDirection));
    LeaveWake(dt);
}

bool BulletBoomerangController::BounceOffEdgeAt(Vec2 point, Vec2 tangent) {
    Vec2 inwards{};
    // In the top right corner both parts are set, and a tangent of (0.6, 0.8) comes back as (-0.8,
    // -0.6); at the right edge alone it becomes (-0.6, 0.8).
    if (std::abs(point.x) >= _gameSize.x) inwards.x = -std::copysign(1.0f, point.x);
    if (point.y >= _gameSize.y) inwards.y = -1;
    if (inwards == Vec2(0)) return false;

    point = {std::clamp(point.x, -_gameSize.x, _gameSize.x), std::min(point.y, _gameSize.y)};
    ShowEdgeBounce(point);
    // Position and velocity both have to be set before the new arc, which is built from them.
    PlaceAt(point);
    _moveSpeedVector = glm::reflect(tangent, Normalized(inwards)) * _speed;
    StartNextArc();
    return true;
}

void BulletBoomerangController::InteractBumper(const Hit& hit) {
    BounceOffObstacle(hit);
    // The old circle would otherwise pull the boomerang back onto its path in the next update.
    StartNextArc();
}

void BulletBoomerangController::BounceOffLamp(const Hit& hit) {
    BulletController::BounceOffLamp(hit);
    StartNextArc();
}

void BulletBoomerangController::LeaveWake(float dt) {
    _timeToNextShadow -= dt;
    if (_timeToNextShadow > 0) return;
    _timeToNextShadow = _shadowPlaceInterval;
    BoomerangShadowController::Place(Object().Position(), Object().Rotation());
}

}  // namespace brivolt
