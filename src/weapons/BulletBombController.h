#pragma once

#include "weapons/ExplosiveBulletController.h"

namespace brivolt {

class AudioSource;
class ParticleSystem;

/// Lobbed over everything in an arc that is faked by scale and shadow; explodes where it lands.
class BulletBombController : public ExplosiveBulletController {
public:
    void Describe(Fields& fields) override;
    void Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
               bool playStartHaptic) override;

private:
    static constexpr float kStartTension = 0;

    void OnDisable() override { StopFuse(); }
    void UpdateInactiveBullet(float dt, float normalizedTension) override;
    void UpdateActiveBullet(float dt) override;

    void StartFuse();
    void StopFuse();
    void Rock(float dt);
    void ShowHeight(float progress);
    void MirrorAtSides();
    void Land();

    // At strength 0 and 1.
    float minScale = 3;
    float maxScale = 4;
    float minOffset = 5;
    float maxOffset = 15;
    // On the ground and at the top of the arc.
    float minShadowOffset = 0.4f;
    float maxShadowOffset = 2;
    float rotationMax = 30;
    Handle<SceneObject> splinters;
    Handle<ParticleSystem> _fuseParticles;

    Vec2 initPosition{};
    Vec2 deltaPath{};
    float throwTime = 0;
    float timerThrow = 0;
    float scaleOnTop = 1;
    float rotation = 0;
    float rotationDirection = 1;
    Handle<AudioSource> _bombFuseAudioSource;
    bool _fuseBurns = false;
    bool _exploded = false;
    Subscription _boomFinished;
};

}  // namespace brivolt
