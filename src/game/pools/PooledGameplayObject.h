#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

namespace QZ {
class Animator2D;
}

/// Carried by every template of a gameplay pool. All that a reset touches is gathered at creation, so that
/// taking and returning the object searches nothing.
class PooledGameplayObject final : public Component {
public:
    /// How every effect and projectile ends: back to its pool if it came from one, else destroyed.
    static void ReleaseOrDestroy(SceneObject& object);

    void Describe(Fields& fields) override;

    const std::string& PoolName() const { return _poolName; }
    bool IsSpawnedFromPool() const { return _spawnedFromPool; }

    /// Nothing unless the object is out of its pool.
    void Release();

    void PrepareForSpawn();
    void PrepareForReturn();

private:
    void OnCreate() override;

    void OnParticleSystemStopped();
    void ResetTransientStateSafely(bool resetSpriteColors);
    void ResetTransientState(bool resetSpriteColors);

    std::string _poolName;
    std::vector<Handle<Component>> _resettables;
    std::vector<Handle<ParticleSystem>> _particleSystems;
    std::vector<Subscription> _stopNotices;
    std::vector<Handle<TrailRenderer>> _trails;
    std::vector<Handle<QZ::Animator2D>> _animators;
    std::vector<Handle<SceneObject>> _transforms;
    std::vector<Handle<SpriteRenderer>> _sprites;
    std::vector<Color> _spriteColors;
    bool _spawnedFromPool = false;
    bool _isResetting = false;
};

}  // namespace brivolt
