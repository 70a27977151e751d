/*
 * Flies a ball that bounces off the side and top borders until its sweep meets a target, and then
 * bursts it. UpdateActiveBullet drives it all: Strike applies the hit to the target, then Burst
 * places the ball, releases the splinters, marks the ball for destruction and, if a ball template
 * is set, has ThrowBalls send out eight new ones. The _exploded flag set in Burst ends all later
 * updates.
 */
#include "weapons/BulletStuffedBallController.h"

#include "engine/scene/Fields.h"
#include "game/effects/SplinterController2.h"
#include "platform/Haptics.h"
#include "weapons/Spawning.h"
#include "weapons/SpriteAnimation.h"
#include "weapons/Target.h"

namespace brivolt {

void BulletStuffedBallController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    fields("bulletBallControllerTemplate", _bulletBallControllerTemplate);
    fields("splinters", _splinters);
    fields("spriteAnimation", _spriteAnimation);
}

void BulletStuffedBallController::BulletStarted(bool playStartHaptic) {
    BulletController::BulletStarted(playStartHaptic);
    if (_spriteAnimation) _spriteAnimation->SetEnabled(true);
}

void BulletStuffedBallController::UpdateActiveBullet(float dt) {
    if (_exploded || DestroyIfOutside()) return;

    Step step = StepOf(dt);
    // Borders come first: a step that crosses one is not swept for targets.
    if (CrossesSide(step)) {
        BounceOffSide(step);
    } else if (CrossesTop(step)) {
        BounceOffTop(step);
    } else if (const auto hit = Physics::CastNearest(SweepOver(glm::length(step.offset)), kAllTargets)) {
        Strike(*hit);
        Burst(*hit);
        // Skips MoveBy, since Burst has already placed the ball against what it hit.
        return;
    }
    MoveBy(step.offset);
}

void BulletStuffedBallController::Strike(const Hit& hit) {
    const Target target(hit.collider);
    if (target.IsBonus()) {
        target.BreakBonus(this);
    } else if (target.IsObstacle()) {
        DamageBumper(hit);
    } else {
        target.BreakLamp(hit.point);
    }
}

void BulletStuffedBallController::Burst(const Hit& hit) {
    _exploded = true;
    PlaceAgainst(hit);
    // Without a splinters object the index starts at -1 and the loop does not run. Going from the
    // last child down keeps the lower indices valid even if a splinter leaves its parent.
    for (int i = _splinters ? _splinters->ChildCount() - 1 : -1; i >= 0; --i) {
        SceneObject& splinter = _splinters->Child(i);
        splinter.SetActive(true);
        splinter.GetComponent<SplinterController2>().AnimateWithAddRotation();
    }
    BulletCollided(direction(), true);
    MarkToDestroy();
    if (_bulletBallControllerTemplate) ThrowBalls();
    Service<Haptics>().Play(HapticPreset::MediumImpact);
}

void BulletStuffedBallController::ThrowBalls() {
    // Eight balls lie 45 degrees apart, so the directions are 20, 65, 110 and on to 335.
    constexpr float kFirstAngle = 20;
    const Vec3 center = Object().Position();
    for (int i = 0; i < kGeneratedBallsNumber; ++i) {
        SceneObject& ball =
            *SpawnOrCopy(GameplayPoolRegistry::StuffedBall, _bulletBallControllerTemplate, center);
        // Balls 1 and 2 take their index for a place in a fan, which roughens the star a little.
        const Vec2 direction =
            DirectionAt(kFirstAngle + 360.0f / kGeneratedBallsNumber * static_cast<float>(i));
        ball.GetComponent<BulletController>().Throw(direction, speedFactor(), i, true, false);
        AddToFlight(ball);
    }
}

}  // namespace brivolt
