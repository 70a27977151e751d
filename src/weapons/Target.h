#pragma once

#include <optional>

#include "game/Layers.h"
#include "weapons/Physics2DQueryUtility.h"

namespace brivolt {

class BulletController;
class SceneObject;

inline constexpr ContactFilter kObstacles =
    Physics2DQueryUtility::CreateLayerMaskFilter(1 << Layers::kObstacles);
inline constexpr ContactFilter kObstaclesAndBonuses =
    Physics2DQueryUtility::CreateLayerMaskFilter(kObstacles.layerMask | 1 << Layers::kBonuses);
inline constexpr ContactFilter kAllTargets = Physics2DQueryUtility::CreateLayerMaskFilter(
    kObstaclesAndBonuses.layerMask | 1 << Layers::kLitLamps | 1 << Layers::kUnlitLamps);

/// What a weapon has touched, and what can be done to it. An operation that does not fit does nothing.
class Target {
public:
    explicit Target(const Collider* collider);

    bool IsBonus() const;
    bool IsObstacle() const;
    bool IsWood() const;
    bool IsMetalBumper() const;
    bool ReflectsLaser() const;

    /// With sparkles at the point, when there is one.
    void BreakLamp(std::optional<Vec2> hitPoint) const;
    /// A splitter multiplies the projectile, when there is one.
    void BreakBonus(BulletController* bullet) const;
    /// True when the wood has broken.
    bool DamageWood(int damage) const;
    /// The object will fall with the wood's debris.
    void HoldInWood(SceneObject& object) const;
    void PlayBounceSound() const;

private:
    SceneObject& _object;
};

}  // namespace brivolt
