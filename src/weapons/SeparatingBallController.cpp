#include "weapons/SeparatingBallController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "platform/Haptics.h"
#include "weapons/Spawning.h"
#include "weapons/Target.h"

namespace brivolt {

void SeparatingBallController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("maxSplits", _maxSplits);
    fields("sizeDecrease", _sizeDecrease);
    fields("splitDirectionAngle", _splitDirectionAngle);
    _spin.DescribeIn(fields);
}

void SeparatingBallController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                     bool playStartHaptic) {
    _spin.Start(speedFactor);
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    DropShadow();
}

void SeparatingBallController::UpdateActiveBullet(float dt) {
    if (HasLeftField()) return Retire();

    Step step = StepOf(dt);
    if (CanSplit() && CrossesSide(step)) {
        BounceOffSide(step);
        return Split();
    }
    if (BounceOffEdges(step)) {
        if (CanSplit()) return Split();
    } else if (const auto hit = Physics::CastNearest(ShortSweep(step), kAllTargets)) {
        const Target target(hit->collider);
        if (target.IsBonus()) {
            target.BreakBonus(this);
        } else if (target.IsObstacle()) {
            if (BreakThroughOrBounce(*hit)) step.offset = {};
        } else {
            target.BreakLamp(hit->point);
            if (CanSplit()) return Split();
            BounceOffLamp(*hit);
            step.offset = {};
        }
    }
    MoveBy(ShortOfMetal(step.offset));
    if (face) face->SetRotation(_spin.Advance(dt));
}

void SeparatingBallController::Split() {
    const float scale = _scale * _sizeDecrease;
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& half = *SpawnOrCopy(GameplayPoolRegistry::SeparatingBall, &Object(), Object().Position(),
                                         0, Object().Parent());
        auto& ball = half.GetComponent<SeparatingBallController>();
        ball._currentSplitLevel = _currentSplitLevel + 1;
        ball.SetScale(scale);
        ball.ScaleTrailStartWidth(scale);
        ball.ScaleDamageRadius(scale);
        const float turn = side * _splitDirectionAngle * Random::Range(0.8f, 1.2f);
        ball.Throw(Rotated(direction(), turn), speedFactor(), 0, true, false);
        AddToFlight(half);
    }
    Service<Haptics>().Play(HapticPreset::MediumImpact);
    MarkToDestroy();
}

void SeparatingBallController::ResetForPool() {
    BulletController::ResetForPool();
    _currentSplitLevel = 0;
    _spin.angle = _spin.speed = 0;
    TurnPictures(0);
}

}  // namespace brivolt
