#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brivolt {

class ParticleFlashSpriteSpawner;
class ParticleSystem;
class PolygonCollider;
struct Mesh;

/// The burst of shards over the outline of a broken lamp. It has a pool of its own, and goes back by itself.
class BreakeEffectController final : public Component {
public:
    static constexpr std::string_view PoolName = "BreakeEffect";

    static void ReleaseAllPooled();

    void PlayFromCollider(const PolygonCollider* collider, const Mesh* mesh);

private:
    void OnCreate() override;
    void Update(float dt) override;
    void OnDisable() override;

    void ReturnToPool();
    void Reset();

    Handle<ParticleSystem> _particles;
    std::vector<Handle<ParticleFlashSpriteSpawner>> _flashSpawners;
    bool _playing = false;
};

}  // namespace brivolt
