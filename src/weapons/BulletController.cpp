/*
 * Carries a projectile from the aiming line to its end: it grows while loaded, flies after Throw,
 * and is released to its pool or destroyed through Retire. Update drives this life and hands a
 * frame to UpdateInactiveBullet or UpdateActiveBullet, the two hooks for the kinds. _activated,
 * _frozen and _destroy choose the path. OnCreate has to record the original sizes before
 * ResetForPool can restore them.
 */
#include "weapons/BulletController.h"

#include "core/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "game/GameController.h"
#include "game/aiming/GooLineController.h"
#include "game/pools/PooledGameplayObject.h"
#include "platform/Haptics.h"
#include "services/device/QZScreenSafeArea.h"

namespace brivolt {
namespace {

// In shares of full size: from 0 to 1 takes a fifth of a second.
constexpr float kGrowthPerSecond = 5;
constexpr Vec3 kFacePosition{0, 0, -1};
constexpr float kShadowDepth = 6;

/// A nearly level ball, or a boomerang caught in a loop, would otherwise keep the player waiting for minutes.
constexpr float kLongestFlight = 20;

}  // namespace

void BulletController::Describe(Fields& fields) {
    fields("type", _type);
    fields("face", face);
    fields("shadow", shadow);
    fields("movesWithTouch", _movesWithTouch);
    fields("stoppedByWood", stoppedByWood);
    fields("damageForWood", damageForWood);
    fields("damageRadius", damageRadius);
    fields("speedMin", speedMin);
    fields("speedMax", speedMax);
    fields("destroyAfterCollision", destroyAfterCollision);
    fields("changeDirectionAfterCollision", changeDirectionAfterCollision);
    fields("rotateToMovementDirection", _rotateToMovementDirection);
    fields("autoDriveScale", _autoDriveScale);
    fields("effectTemplate", effectTemplate);
    fields("trailRenderer", _trailRenderer);
}

void BulletController::OnCreate() {
    // This and the trail's curve are scaled in place later, so the originals are kept for the next
    // use from the pool.
    _initialDamageRadius = damageRadius;
    _initialLocalScale = Object().LocalScale();
    if (!_trailRenderer) _trailRenderer = Object().FindComponent<TrailRenderer>();
    if (_trailRenderer) _initialTrailWidthCurve = _trailRenderer->widthCurve();
}

void BulletController::OnEnable() {
    Listen(GameController::OnGameResetted, [this] { GameWasReset(); });
    Listen(GooLineController::OnUpdated, [this](auto /*offset*/, bool /*sightActive*/, float tension) {
        // Only stored here; Update passes it on to UpdateInactiveBullet while the projectile is
        // loaded.
        _gooLineNormalizedStretch = tension;
    });
}

// A loaded one stays: the game controller disposes of its weapon object.
void BulletController::GameWasReset() {
    if (_activated) Retire();
}

void BulletController::Start() {
    UpdateTrail();
    MeasureField();
}

void BulletController::MeasureField() {
    const Camera* camera = Camera::Main();
    // Without a camera _gameSize keeps its old value, which is zero at first.
    if (!camera) return;
    _gameSize = camera->View().Size() / 2.0f;
    // The top comes down by the safe area's lower inset, doubled because _gameSize.y is only half
    // the view's height. A half height of 10 and an inset of 0.05 give 10 * 0.9 = 9.
    _gameSize.y *= 1 - 2 * QZScreenSafeArea::GetScreenSafeRect().min.y;
}

void BulletController::Update(float dt) {
    // A position that is not a number is out of the field, even for the kinds that cannot otherwise leave it.
    if (_destroy || (_activated && glm::any(glm::isnan(Position())))) {
        Retire();
        return;
    }
    // A loaded projectile grows back whatever its kind; a thrown one does so only with
    // _autoDriveScale.
    if (_scale < 1 && (!_activated || _autoDriveScale)) Grow(dt);
    // Below the check of _destroy, so one that is stuck can still be retired, and above the flight
    // time, which stands still for it.
    if (_frozen) return;

    if (_activated) {
        _flightTime += dt;
        if (_flightTime > kLongestFlight) {
            AddEffect(effectTemplate, Position());
            // Retire follows at the top of the next Update.
            MarkToDestroy();
        } else {
            UpdateActiveBullet(dt);
        }
    } else {
        UpdateInactiveBullet(dt, _gooLineNormalizedStretch);
    }
}

void BulletController::Grow(float dt) {
    // Capped, so a long frame cannot overshoot full size.
    SetScale(std::min(_scale + kGrowthPerSecond * dt, 1.0f));
    if (face) face->SetLocalPosition(kFacePosition);
}

void BulletController::SetScale(float scale) {
    _scale = scale;
    Object().SetLocalScale(_initialLocalScale * scale);
}

void BulletController::Throw(Vec2 trowDirection, float speedFactor, int /*index*/, bool rotateToDefault,
                             bool playStartHaptic) {
    _activated = true;
    // Must come after _activated is set, since that flag decides whether the trail shows.
    UpdateTrail();
    _speedFactor = speedFactor;
    SetVelocity(trowDirection, speedFactor);
    Object().SetParent(nullptr);
    // At its own size, whatever the aiming line's is just now.
    SetScale(_scale);
    if (rotateToDefault) Object().SetRotation(0);
    BulletStarted(playStartHaptic);
}

void BulletController::SetVelocity(Vec2 direction, float speedFactor) {
    // Speeds of 10 and 20 with a factor of 0.5 give 15.
    _speed = Lerp(static_cast<float>(speedMin), static_cast<float>(speedMax), speedFactor);
    // The direction has to be of unit length. Otherwise the projectile would fly at another speed
    // than _speed until its first bounce, which rebuilds the velocity from _speed.
    _moveSpeedVector = direction * _speed;
}

Vec2 BulletController::Fanned(Vec2 direction, int index, float degrees) {
    if (index == 1) return Rotated(direction, degrees);
    if (index == 2) return Rotated(direction, -degrees);
    // Index 0 and anything above 2 fly straight.
    return direction;
}

void BulletController::BulletStarted(bool playStartHaptic) {
    if (playStartHaptic) Service<Haptics>().Play(HapticPreset::LightImpact);
}

void BulletController::Retire() {
    PooledGameplayObject::ReleaseOrDestroy(Object());
}

// Puts back what a flight changes, so that a reused projectile starts as a loaded one. The
// serialized settings stay, apart from damageRadius, which ScaleDamageRadius may have altered.
void BulletController::ResetForPool() {
    _destroy = _activated = _frozen = false;
    _bouncesToDestroy = kBouncesToDestroy;
    _flightTime = _speedFactor = _speed = _gooLineNormalizedStretch = 0;
    _moveSpeedVector = {};
    SetScale(1);
    damageRadius = _initialDamageRadius;
    if (_trailRenderer) _trailRenderer->widthCurve() = _initialTrailWidthCurve;
    if (face) {
        face->SetActive(true);
        face->SetLocalPosition(kFacePosition);
    }
    if (shadow) shadow->SetActive(true);
}

void BulletController::UpdateTrail() {
    if (!_trailRenderer) return;
    _trailRenderer->SetEnabled(_activated);
    if (_activated) {
        const Color theme = DataManager::Instance()->activeColorScheme().mainColor;
        // Takes the colour from the active scheme but keeps the trail's own transparency.
        _trailRenderer->SetStartColor(theme.WithAlpha(_trailRenderer->startColor().a));
    }
}

void BulletController::ScaleTrailStartWidth(float trScale) {
    if (_trailRenderer) {
        // Multiplies the current width, so repeated calls add up: 0.5 twice leaves a quarter,
        // until ResetForPool restores the curve.
        _trailRenderer->widthCurve().keys.front().value *= trScale;
    }
}

void BulletController::DropShadow(float distance) {
    if (shadow) shadow->SetLocalPosition({0, -distance, kShadowDepth});
}

void BulletController::TurnPictures(float degrees) {
    if (face) face->SetRotation(degrees);
    if (shadow) shadow->SetRotation(degrees);
}

SceneObject* BulletController::AddEffect(const Template* effect, Vec2 position, float rotation) {
    GameController* game = GameController::Instance();
    return game ? game->AddParticlesEffect(effect, position, rotation) : nullptr;
}

void BulletController::AddToFlight(SceneObject& projectile) const {
    // A parent 12 seconds into its flight leaves the new projectile 8 of the 20.
    projectile.GetComponent<BulletController>().CarryOnFrom(*this);
    if (GameController* game = GameController::Instance()) game->AddBulletToList(projectile);
}

}  // namespace brivolt
