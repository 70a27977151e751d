/*
 * Plays one burst of particles over a given mesh and hands its object back once the last particle
 * has died. PlayFromCollider starts the burst, Update waits for its end, and ReturnToPool gives
 * the object up. Reset runs before a burst, on return and on disabling, so it has to be harmless
 * when repeated.
 */
#include "game/effects/BreakeEffectController.h"

#include "core/DataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Pooler.h"
#include "game/effects/ParticleFlashSpriteSpawner.h"
#include "platform/DeviceLog.h"

namespace brivolt {

void BreakeEffectController::ReleaseAllPooled() {
    Pooler* pooler = Pooler::Instance();
    if (pooler && pooler->HasPool(PoolName)) pooler->ReleaseAll(PoolName);
}

void BreakeEffectController::OnCreate() {
    _particles = Object().GetComponent<ParticleSystem>();
    for (auto* spawner : Object().FindComponentsBelow<ParticleFlashSpriteSpawner>())
        _flashSpawners.emplace_back(spawner);
}

void BreakeEffectController::PlayFromCollider(const PolygonCollider* collider, const Mesh* mesh) {
    // The object is given back even when it cannot play, or it would stay out of its pool with
    // nothing to end it.
    if (!collider || !mesh) {
        DeviceLog::Error("[BreakeEffect] A collider and a generated mesh are required.");
        ReturnToPool();
        return;
    }

    Reset();
    const Vec2 size = collider->WorldBounds().Size();
    _particles->SetStartColor(DataManager::Instance()->activeColorScheme().mainColor);
    // Larger outlines get more shards: bounds of 3.5 by 1.2 give 4 + 2 = 6, as the sum is cut to a
    // whole number first.
    _particles->SetMaxParticles(static_cast<int>(size.x + size.y) + 2);
    _particles->SetShape(mesh);
    _playing = true;
    _particles->Play();
}

void BreakeEffectController::Update(float) {
    // Without the flag, an object that has not been started would count as finished and return
    // itself.
    if (_playing && !_particles->IsAlive()) ReturnToPool();
}

void BreakeEffectController::OnDisable() {
    Reset();
}

void BreakeEffectController::ReturnToPool() {
    Reset();
    Pooler* pooler = Pooler::Instance();
    // If there is no pool, or it does not take the object, switching the object off at least hides
    // it.
    if (!pooler || !pooler->HasPool(PoolName) || !pooler->Release(PoolName, Object()))
        Object().SetActive(false);
}

void BreakeEffectController::Reset() {
    _playing = false;
    if (!_particles) return;
    _particles->StopAndClear();
    _particles->SetShape(nullptr);
    for (ParticleFlashSpriteSpawner* spawner : _flashSpawners) {
        if (spawner) spawner->ResetState();
    }
}

}  // namespace brivolt
