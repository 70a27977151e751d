/*
 * Shows and applies one stretch of a laser beam. Perform lays the sprite between two points,
 * BurnThrough strikes the targets that a box sweep along the same path meets, nearest first, and
 * the fade ends by handing the object to BulletLaserController.
 */
#include "weapons/LaserRayController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "weapons/BulletLaserController.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/Target.h"

namespace brivolt {
namespace {

constexpr float kSweepDepth = 0.1f;

void BurnThrough(const Sweep& sweep) {
    for (const Hit& hit : Physics2DQueryUtility::SortedHits(sweep, kAllTargets)) {
        const Target target(hit.collider);
        if (target.IsBonus()) {
            target.BreakBonus(nullptr);
        } else if (target.IsObstacle()) {
            target.DamageWood(BulletsInLevels::LaserWoodDamage());
            target.PlayBounceSound();
        } else {
            target.BreakLamp(hit.point);
        }
    }
}

}  // namespace

void LaserRayController::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer);
    fields("capsRenderers", _capsRenderers);
}

void LaserRayController::Perform(Vec3 from, Vec3 to, float duration) {
    const Vec2 path = to - from;
    const float length = glm::length(path);
    // The sprite's length is its y size, so it needs 90 degrees less than the path's angle: a path
    // at 90 degrees leaves it unturned.
    const float angle = AngleOf(path) - 90;
    Object().SetActive(true);
    Object().SetPosition((from + to) / 2.0f);
    Object().SetRotation(angle);
    _spriteRenderer->SetSize({_spriteRenderer->size().x, length});

    BurnThrough(
        Sweep::Box(from, {BulletsInLevels::LaserRayWidth(), kSweepDepth}, angle, Normalized(path), length));

    for (SpriteRenderer* cap : _capsRenderers) Tween::Fade(*cap, 0, duration);
    // The caps fade over the same time, but only the main sprite's fade carries the callback, so
    // the object is given up once.
    Tween::Fade(*_spriteRenderer, 0, duration).OnComplete([this] {
        BulletLaserController::ReleaseOrDestroy(Object());
    });
}

}  // namespace brivolt
