#include "game/GameController.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "weapons/BulletController.h"

namespace brivolt {
namespace {

/// Below the weakest throw, so that a bomb's copies only hop a short way.
constexpr float kBombCopyStrength = -0.3f;

SceneObject& CopyOf(const BulletController& bullet) {
    const SceneObject& original = bullet.Object();
    SceneObject* copy = nullptr;
    if (bullet.type() == WeaponType::SeparatingBall) {
        copy = GameplayPoolRegistry::Spawn(GameplayPoolRegistry::SeparatingBall, original.Position(), 0,
                                           original.Parent());
    }
    if (!copy) copy = &Scene::Instantiate(original, original.Parent());
    copy->SetPosition(original.Position());
    copy->GetComponent<BulletController>().CarryOnFrom(bullet);
    return *copy;
}

}  // namespace

void GameController::AddBulletToList(SceneObject& bullet) {
    _allBullets.emplace_back(bullet);
}

void GameController::RemoveBullet(const SceneObject& bullet) {
    std::erase(_allBullets, &bullet);
}

bool GameController::HasActiveProjectile() const {
    return std::ranges::any_of(_allBullets, [](const SceneObject* object) {
        const auto* bullet =
            object && object->IsActiveInScene() ? object->FindComponent<BulletController>() : nullptr;
        return bullet && !bullet->frozen();
    });
}

void GameController::CreateBullets(BulletController& bullet, int instantiateCount, int deltaAngle) {
    bullet.MarkToDestroy();

    const bool bomb = bullet.type() == WeaponType::Bomb;
    const int step = bomb ? 360 / instantiateCount : deltaAngle / (instantiateCount - 1);
    const int start = bomb ? Random::Range(0, 360) : -deltaAngle / 2;
    const float speedFactor = bomb ? kBombCopyStrength : bullet.speedFactor();

    for (int i = 0; i < instantiateCount; ++i) {
        SceneObject& copy = CopyOf(bullet);
        const Vec2 direction = Rotated(bullet.direction(), static_cast<float>(start + i * step));
        copy.GetComponent<BulletController>().Throw(direction, speedFactor, 0, true, true);
        AddBulletToList(copy);
    }
}

}  // namespace brivolt
