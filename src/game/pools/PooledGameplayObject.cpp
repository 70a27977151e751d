/*
 * Takes a pooled object through its cycle of spawn, use and return, clearing what one use leaves
 * behind before the next. `OnCreate` collects the components and original sprite colours once, and
 * the resets then walk those lists. `PrepareForSpawn` marks the object as out and plays its
 * particles; `PrepareForReturn` unmarks it and also restores the colours. When the last live
 * particle system stops, the object sends itself back through the registry. The collected handles
 * are tested before use, since a child may be gone by then.
 */
#include "game/pools/PooledGameplayObject.h"

#include <algorithm>

#include "animation/Animator2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "game/pools/IPooledGameplayResettable.h"

namespace brivolt {
namespace {

template <class T>
std::vector<Handle<T>> Gather(SceneObject& object) {
    const std::vector<T*> found = object.FindComponentsBelow<T>();
    return {found.begin(), found.end()};
}

}  // namespace

void PooledGameplayObject::ReleaseOrDestroy(SceneObject& object) {
    auto* pooled = object.FindComponent<PooledGameplayObject>();
    if (pooled && pooled->IsSpawnedFromPool()) {
        pooled->Release();
    } else {
        object.Destroy();
    }
}

void PooledGameplayObject::Describe(Fields& fields) {
    fields("poolName", _poolName);
}

void PooledGameplayObject::OnCreate() {
    _particleSystems = Gather<ParticleSystem>(Object());
    for (ParticleSystem* system : _particleSystems) {
        // Each system reports its own stop; the handler decides whether the whole object is
        // finished.
        _stopNotices.push_back(system->Stopped.Subscribe([this] { OnParticleSystemStopped(); }));
    }
    _trails = Gather<TrailRenderer>(Object());
    _animators = Gather<QZ::Animator2D>(Object());
    Object().Walk([this](SceneObject& object) { _transforms.emplace_back(object); });
    _sprites = Gather<SpriteRenderer>(Object());
    // Runs parallel to `_sprites`: index i in both lists is the same sprite, so neither may be
    // reordered or filtered alone.
    for (const auto& sprite : _sprites) _spriteColors.push_back(sprite->color());

    _resettables = Gather<Component>(Object());
    // Only components that also implement the reset interface stay, which is why the reference
    // cast in `ResetTransientState` cannot throw.
    std::erase_if(_resettables,
                  [](Component* component) { return !dynamic_cast<IPooledGameplayResettable*>(component); });
}

void PooledGameplayObject::Release() {
    GameplayPoolRegistry::Release(this);
}

void PooledGameplayObject::PrepareForSpawn() {
    _spawnedFromPool = true;
    ResetTransientStateSafely(false);
    // Must follow the reset, which stops and clears these same systems.
    for (ParticleSystem* system : _particleSystems) {
        if (system) system->Play();
    }
}

void PooledGameplayObject::PrepareForReturn() {
    _spawnedFromPool = false;
    ResetTransientStateSafely(true);
}

// With two systems, the first to stop does nothing while the other is alive. A destroyed system
// counts as finished. During a reset the notice is ignored: `PrepareForSpawn` has already set the
// spawned flag, so a stop raised by the clearing would send the object straight back.
void PooledGameplayObject::OnParticleSystemStopped() {
    const auto isAlive = [](const ParticleSystem* system) { return system && system->IsAlive(); };
    if (!_isResetting && std::ranges::none_of(_particleSystems, isAlive)) Release();
}

void PooledGameplayObject::ResetTransientStateSafely(bool resetSpriteColors) {
    _isResetting = true;
    ResetTransientState(resetSpriteColors);
    _isResetting = false;
}

void PooledGameplayObject::ResetTransientState(bool resetSpriteColors) {
    // Components reset first, so tweens or particles of this object that they start here are ended
    // by the steps below.
    for (Component* component : _resettables) {
        if (component) dynamic_cast<IPooledGameplayResettable&>(*component).ResetForPool();
    }
    for (ParticleSystem* system : _particleSystems) {
        if (system) system->StopAndClear();
    }
    for (TrailRenderer* trail : _trails) {
        if (!trail) continue;
        trail->Clear();
        // Trails stay off after a spawn too, so one that should show has to be enabled after
        // `PrepareForSpawn`.
        trail->SetEnabled(false);
    }
    for (QZ::Animator2D* animator : _animators) {
        if (animator) animator->StopAllAnimations();
    }
    // A sprite's tweens belong to its object, so this ends those too.
    for (const SceneObject* object : _transforms) {
        if (object) Tween::KillAllOf(*object);
    }
    // Comes after the tweens are killed, so that a running colour fade cannot overwrite the
    // restored value.
    for (std::size_t i = 0; resetSpriteColors && i < _sprites.size(); ++i) {
        if (_sprites[i]) _sprites[i]->SetColor(_spriteColors[i]);
    }
}

}  // namespace brivolt
