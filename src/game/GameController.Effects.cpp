// What makes a hit felt: the kick of the view, the flash, the vibration and the effects.

#include "game/GameController.h"

#include <fmt/format.h>

#include "animation/Animator2D.h"
#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "core/GameSettings.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Pooler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/effects/BreakeEffectController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "platform/DeviceLog.h"
#include "platform/Haptics.h"
#include "ui/popups/PopupContanerController.h"

namespace brivolt {
namespace {

constexpr float kEffectZ = -3;
constexpr float kShakeDistance = 0.1f;
constexpr float kShakeTime = 0.05f;
constexpr float kLampBreakSoundSpacing = 0.05f;

bool CanVibrate() {
    return DataManager::Instance()->vibroOn() && Service<Haptics>().IsSupported();
}

}  // namespace

// A direction of nearly zero length stands for an explosion, which has no side to kick from.
void GameController::ShakeGame(Vec2 direction, bool highlight) {
    QZ::Animator2D& view = QZ::Animator2D::Of(*_mainCamera);
    const bool explosion = SquaredLength(direction) < 1e-10f;

    // A shake in progress is left to finish, so rapid hits do not restart it. Vibration and light
    // below still respond to each call.
    if (!view.IsAnimating()) {
        // The view jumps to its first offset at once and is then led home. An explosion goes up,
        // right, left, down and back, four moves of 0.05; a plain hit jumps against its direction
        // and returns in one.
        auto& shake = view.SetPosition(explosion ? Vec2(0, kShakeDistance) : -kShakeDistance * direction)
                          .StartAnimation();
        if (explosion) {
            for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)})
                shake.MoveTo(way * kShakeDistance, kShakeTime);
        }
        shake.MoveTo({0, 0}, kShakeTime);
    }

    if (!explosion) {
        TryPlayCollisionLightHaptic();
    } else if (CanVibrate()) {
        // The heavy vibration skips the cooldown that limits light ones.
        Service<Haptics>().Play(HapticPreset::HeavyImpact);
    }
    // Highlights add up to a ceiling of 1: starting from 0, four in a row give 0.3, 0.6, 0.9 and 1
    // if nothing dims the light between them.
    if (highlight) _lightIntensity = Clamp01(_lightIntensity + 0.3f);
}

void GameController::TryPlayCollisionLightHaptic() {
    if (!CanVibrate()) return;
    const float cooldown = QZ::GameSettings::collisionHapticCooldownSeconds();
    if (QZ::GameSettings::limitCollisionHaptics() && cooldown > 0) {
        if (Time::Real() - _lastCollisionLightHapticTime < cooldown) return;
        // Stored only when a vibration goes ahead, so refused hits do not prolong the wait. With a
        // cooldown of 0.1, hits at 0, 0.06 and 0.11 play the first and the third.
        _lastCollisionLightHapticTime = Time::Real();
    }
    Service<Haptics>().Play(HapticPreset::LightImpact);
}

void GameController::OnLampStateChanged(LampController::LampState state) {
    // Lamps that break while the cooldown runs stay silent, so a group breaking together makes one
    // sound.
    if (state != LampController::LampState::Broken || lampBreakEffectCooldown > 0) return;
    lampBreakEffectCooldown = kLampBreakSoundSpacing;
    AudioSettings::PlayGameEffect(GameEffect::LampBreak);
}

void GameController::AddLampBreakEffect(const SceneObject& lamp, const PolygonCollider* collider,
                                        const Mesh* normalMesh, const Mesh* mirroredMesh) {
    // A lamp without an outline is passed over quietly, while a missing mesh, pool or controller
    // below is logged.
    if (!collider || !collider->HasOutline()) return;
    // A negative horizontal scale means the lamp is flipped, so its pieces need the mirrored mesh.
    const Mesh* mesh = lamp.LocalScale().x < 0 ? mirroredMesh : normalMesh;
    if (!mesh) {
        DeviceLog::Error(fmt::format("[GameController] Missing generated break-effect mesh for {}",
                                     collider->Object().Name()));
        return;
    }
    Pooler* pooler = Pooler::Instance();
    if (!pooler || !pooler->HasPool(BreakeEffectController::PoolName)) {
        DeviceLog::Error("[GameController] The pool of break effects is unavailable");
        return;
    }

    SceneObject& burst = pooler->Take(BreakeEffectController::PoolName, {Vec2(lamp.Position()), kEffectZ}, 0);
    auto* controller = burst.FindComponent<BreakeEffectController>();
    if (!controller) {
        DeviceLog::Error("[GameController] The pooled break effect has no BreakeEffectController");
        // The object has already been taken, so it goes back under the same pool name before
        // leaving; otherwise it would stay out of the pool unused.
        pooler->Release(BreakeEffectController::PoolName, burst);
        return;
    }
    burst.SetParent(_particlesContaner);
    controller->PlayFromCollider(collider, mesh);
}

void GameController::AddSparklesEffect(Vec2 hitPosition) {
    SceneObject* sparkles = AddParticlesEffect(_sparklesEffectTemplate, hitPosition, 0);
    if (!sparkles) return;
    // A random size and a whole-degree turn make repeated hits at one spot look different. Both
    // are set on each use, which also replaces what a pooled object had before.
    sparkles->SetLocalScale(Random::Range(0.5f, 1.0f));
    sparkles->SetRotation(static_cast<float>(Random::Range(0, 360)));
}

SceneObject* GameController::AddParticlesEffect(const Template* effect, Vec2 position, float rotation) {
    if (!effect) return nullptr;
    const Vec3 place(position, kEffectZ);
    // The pool is tried first, and a new instance is made when it yields nothing. The result is
    // therefore null only when there is no template.
    SceneObject* pooled = GameplayPoolRegistry::TrySpawnEffect(effect, place, rotation, _particlesContaner);
    return pooled ? pooled : &Scene::Instantiate(*effect, place, rotation, _particlesContaner);
}

void GameController::GenerateGem(Vec2 worldPosition) {
    const Handle<SceneObject> gem = Scene::Instantiate(*_gemBigTemplate, &_canvasTransform->Object());
    const Vec2 viewportPoint = _mainCamera->WorldToViewportPoint(worldPosition);
    gem->SetLocalScale(1);
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 measures from the centre of the
    // canvas. On a canvas of 1080 by 1920, the point (0.75, 0.5) becomes (270, 0).
    gem->SetLocalPosition({(viewportPoint - 0.5f) * _canvasTransform->Size(), 0});
    popupContainerController().CollectGems({&gem, 1}, 1);
}

}  // namespace brivolt
