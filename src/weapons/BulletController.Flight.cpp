#include "weapons/BulletController.h"

#include "audio/AudioSettings.h"
#include "weapons/Target.h"

namespace brivolt {
namespace {

/// The part of a direction that runs along an edge, after a bounce off it. A bounce that is nearly square
/// to the edge is tilted, or the projectile would go back and forth along one line.
float Tilted(float along, float across) {
    constexpr float kLeast = 0.01f;
    constexpr float kSteep = 10;
    if (std::abs(along) < kLeast) return along < 0 ? -kLeast : kLeast;
    return std::abs(across / along) > kSteep ? 2 * along : along;
}

/// The step cut short to end on an edge that is `gap` away along the axis. A projectile that a bounce has
/// put beyond the edge goes straight back to it.
Vec2 Landing(Vec2 offset, int axis, float gap) {
    offset *= offset[axis] != 0 ? Clamp01(gap / offset[axis]) : 0;
    offset[axis] = gap;
    return offset;
}

}  // namespace

void BulletController::UpdateActiveBullet(float dt) {
    if (HasLeftField()) {
        Retire();
        return;
    }
    Step step = StepOf(dt);
    if (!BounceOffEdges(step)) {
        const bool bounced = StopsAtNearestHit() ? HitNearest(ShortSweep(step)) : Pierce(ShortSweep(step));
        if (bounced) step.offset = {};
    }
    MoveBy(ShortOfMetal(step.offset));
}

bool BulletController::HasLeftField() const {
    const Vec2 distance = glm::abs(Position());
    return distance.x > kFieldBound || distance.y > kFieldBound;
}

bool BulletController::DestroyIfOutside() {
    if (!HasLeftField()) return false;
    Object().Destroy();
    return true;
}

Sweep BulletController::SweepOver(float length) const {
    return Sweep::Circle(Position(), damageRadius, direction(), length);
}

// Over the step's squared length, so a projectile sinks up to a quarter of a unit into what it hits.
Sweep BulletController::ShortSweep(const Step& step) const {
    return SweepOver(SquaredLength(step.offset));
}

bool BulletController::CrossesSide(const Step& step) const {
    return std::abs(Position().x + step.offset.x) > _gameSize.x;
}

bool BulletController::CrossesTop(const Step& step) const {
    return Position().y + step.offset.y > _gameSize.y;
}

void BulletController::BounceOffSide(Step& step) {
    const float x = Position().x;
    step.direction = Normalized(Vec2(-step.direction.x, Tilted(step.direction.y, step.direction.x)));
    step.offset = Landing(step.offset, 0, std::copysign(_gameSize.x, x + step.offset.x) - x);
    _moveSpeedVector = step.direction * _speed;
    ShowEdgeBounce(Position() + step.offset);
}

void BulletController::BounceOffTop(Step& step) {
    step.direction = Normalized(Vec2(Tilted(step.direction.x, step.direction.y), -step.direction.y));
    step.offset = Landing(step.offset, 1, _gameSize.y - Position().y);
    _moveSpeedVector = step.direction * _speed;
    ShowEdgeBounce(Position() + step.offset);
}

bool BulletController::BounceOffEdges(Step& step) {
    const bool side = CrossesSide(step);
    const bool top = CrossesTop(step);
    if (side) BounceOffSide(step);
    if (top) BounceOffTop(step);
    return side || top;
}

void BulletController::ShowEdgeBounce(Vec2 point) {
    AddEffect(effectTemplate, point);
    AudioSettings::PlayGameEffect(GameEffect::BulletBounceScreen);
}

// A frame spent on an edge or a bonus looks for no obstacle, and a small, fast projectile could get past the
// middle of a bar in it and come out on the far side. Held at the surface, it bounces in the next frame.
Vec2 BulletController::ShortOfMetal(Vec2 offset) const {
    constexpr float kMargin = 0.02f;
    const Sweep path = Sweep::Ray(Position(), Normalized(offset), glm::length(offset));
    const std::optional<Hit> hit = Physics::CastNearest(path, kObstacles);
    if (!hit || Target(hit->collider).IsWood()) return offset;
    return path.direction * std::max(hit->distance - kMargin, 0.0f);
}

void BulletController::MoveBy(Vec2 offset) {
    Object().SetPosition(Object().Position() + Vec3(offset, 0));
    if (_rotateToMovementDirection) UpdateArrowRotation();
}

void BulletController::UpdateArrowRotation() {
    // The pictures point up.
    if (!_frozen) Object().SetRotation(AngleOf(direction()) - 90);
}

}  // namespace brivolt
