#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/pools/IPooledGameplayResettable.h"
#include "weapons/WeaponType.h"

namespace brivolt {

class Template;

/// Everything that is thrown. It grows on the aiming line while it is loaded; once thrown it moves itself,
/// bounces off the side and top edges, and breaks what it meets. Each kind overrides what it does
/// differently.
class BulletController : public Component, public IPooledGameplayResettable {
public:
    /// The direction of the blow, zero for an explosion, and whether the room should flash.
    static inline Event<Vec2, bool> OnBulletCollided;

    void Describe(Fields& fields) override;

    /// `speedFactor` is the strength, 0 to 1; `index` is the projectile's place in its weapon's fan.
    virtual void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                       bool playStartHaptic);

    /// For one that has come out of another, so that the longest flight counts from the player's throw.
    void CarryOnFrom(const BulletController& parent) { _flightTime = parent._flightTime; }

    /// It retires on its next frame.
    void MarkToDestroy() { _destroy = true; }
    void ResetForPool() override;

    WeaponType type() const { return _type; }
    bool MovesWithTouch() const { return _movesWithTouch; }
    float DamageRadius() const { return damageRadius; }
    float speedFactor() const { return _speedFactor; }
    /// Stuck in wood, which no longer counts as flying.
    bool frozen() const { return _frozen; }
    Vec2 direction() const { return Normalized(_moveSpeedVector); }

    /// A share of its own size. Below 1 it grows back while it is loaded.
    void SetScale(float scale);

protected:
    /// Farther than this from the centre, in x or in y, a projectile has left for good.
    static constexpr float kFieldBound = 15;

    /// One frame's move, which a bounce cuts short.
    struct Step {
        Vec2 direction;
        Vec2 offset;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    /// The default flight.
    virtual void UpdateActiveBullet(float dt);
    virtual void UpdateInactiveBullet(float /*dt*/, float /*normalizedTension*/) {}
    virtual void BulletStarted(bool playStartHaptic);
    virtual void InteractBumper(const Hit& hit);

    void Retire();
    void SetVelocity(Vec2 direction, float speedFactor);
    void MeasureField();
    void ScaleTrailStartWidth(float trScale);
    void ScaleDamageRadius(float drScale) { damageRadius *= drScale; }
    /// Puts the shadow where it lies in flight.
    void DropShadow(float distance = 0.4f);
    /// Null when there is nothing to show.
    static SceneObject* AddEffect(const Template* effect, Vec2 position, float rotation = 0);
    /// Tells the game of a projectile that this one has let go, so that the level waits for it.
    void AddToFlight(SceneObject& projectile) const;
    void TurnPictures(float degrees);
    /// The middle projectile of a fan flies straight, the second to its left and the third to its right.
    static Vec2 Fanned(Vec2 direction, int index, float degrees);

    // BulletController.Flight.cpp
    Vec2 Position() const { return Object().Position(); }
    void PlaceAt(Vec2 position) { Object().SetPosition({position, 0}); }
    bool HasLeftField() const;
    /// For the kinds that have no pool to go back to. True when it has left.
    bool DestroyIfOutside();
    Step StepOf(float dt) const { return {direction(), _moveSpeedVector * dt}; }
    Sweep SweepOver(float length) const;
    Sweep ShortSweep(const Step& step) const;
    bool CrossesSide(const Step& step) const;
    bool CrossesTop(const Step& step) const;
    void BounceOffSide(Step& step);
    void BounceOffTop(Step& step);
    /// Off a side, the top or both. False when the step crosses neither.
    bool BounceOffEdges(Step& step);
    void ShowEdgeBounce(Vec2 point);
    Vec2 ShortOfMetal(Vec2 offset) const;
    void MoveBy(Vec2 offset);
    void UpdateArrowRotation();

    // BulletController.Hits.cpp
    bool StopsAtNearestHit() const { return destroyAfterCollision || changeDirectionAfterCollision; }
    /// Each of these returns whether the projectile has bounced, which ends its step.
    bool HitNearest(const Sweep& sweep);
    bool Pierce(const Sweep& sweep);
    bool BreakThroughOrBounce(const Hit& hit);
    /// True when the obstacle has broken or the projectile has stuck in it.
    bool DamageBumper(const Hit& hit);
    void BounceOffObstacle(const Hit& hit);
    virtual void BounceOffLamp(const Hit& hit);
    void PlaceAgainst(const Hit& hit, float gap = 0);
    static void BulletCollided(Vec2 direction, bool highlight) {
        OnBulletCollided.Raise(direction, highlight);
    }

    Handle<SceneObject> face;
    Handle<SceneObject> shadow;
    int damageForWood = 1;
    float damageRadius = 2;
    bool destroyAfterCollision = false;

    float _speed = 0;
    Vec2 _gameSize{};  // half the field's width, and its top edge
    Vec2 _moveSpeedVector{};
    float _scale = 1;

private:
    static constexpr int kBouncesToDestroy = 50;

    void Update(float dt) final;
    void GameWasReset();
    void Grow(float dt);
    void UpdateTrail();
    void Reflect(Vec2 normal);
    void StickIn(const Hit& hit);

    WeaponType _type = WeaponType::Undefined;
    bool _movesWithTouch = true;
    bool stoppedByWood = false;
    int speedMin = 10;
    int speedMax = 20;
    bool changeDirectionAfterCollision = true;
    bool _rotateToMovementDirection = false;
    bool _autoDriveScale = true;
    const Template* effectTemplate = nullptr;
    Handle<TrailRenderer> _trailRenderer;

    int _bouncesToDestroy = kBouncesToDestroy;
    float _flightTime = 0;
    bool _activated = false;
    bool _frozen = false;
    bool _destroy = false;
    float _speedFactor = 0;
    float _gooLineNormalizedStretch = 0;
    float _initialDamageRadius = 0;
    Vec2 _initialLocalScale{1, 1};
    Curve<float> _initialTrailWidthCurve;
};

}  // namespace brivolt
