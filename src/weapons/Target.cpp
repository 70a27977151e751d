#include "weapons/Target.h"

#include "audio/AudioSettings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/LampController.h"
#include "game/objects/BonusController.h"
#include "game/objects/BumperWoodenController.h"
#include "game/objects/ObstacleController.h"

namespace brivolt {

Target::Target(const Collider* collider) : _object(collider->Object()) {}

bool Target::IsBonus() const {
    return _object.Layer() == Layers::kBonuses;
}

bool Target::IsObstacle() const {
    return _object.Layer() == Layers::kObstacles;
}

bool Target::IsWood() const {
    return _object.FindComponent<BumperWoodenController>() != nullptr;
}

bool Target::IsMetalBumper() const {
    const auto* bumper = _object.FindComponent<BumperController>();
    return bumper && !bumper->wooden();
}

bool Target::ReflectsLaser() const {
    return IsMetalBumper() || _object.FindComponent<ObstacleController>();
}

void Target::BreakLamp(std::optional<Vec2> hitPoint) const {
    if (auto* lamp = _object.FindComponent<LampController>()) {
        lamp->BreakLamp(hitPoint.has_value(), hitPoint.value_or(Vec2(0)));
    }
}

void Target::BreakBonus(BulletController* bullet) const {
    if (auto* bonus = _object.FindComponent<BonusController>()) bonus->BreakBonus(bullet);
}

bool Target::DamageWood(int damage) const {
    auto* wood = _object.FindComponent<BumperWoodenController>();
    if (!wood) return false;
    wood->SetHealth(wood->health() - damage);
    return wood->health() <= 0;
}

void Target::HoldInWood(SceneObject& object) const {
    if (auto* wood = _object.FindComponent<BumperWoodenController>()) wood->AddParticle(object);
}

void Target::PlayBounceSound() const {
    AudioSettings::PlayGameEffect(IsWood() ? GameEffect::BulletBounceWood : GameEffect::BulletBounceMetal);
}

}  // namespace brivolt
