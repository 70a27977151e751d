/*
 * Carries a bomb from the burning fuse to the blast. While it waits, tension starts or stops the
 * fuse; Throw fixes a straight ground path and its duration, and Update places the bomb along it
 * by elapsed time, adding rocking, height and side bounces. Land ends the path, stops the fuse and
 * keeps the object alive until the blast effect has finished. The fuse flag and the exploded flag
 * keep these stages from running twice.
 */
#include "weapons/BulletBombController.h"

#include <utility>

#include "audio/AudioSettings.h"
#include "audio/SoundController.h"
#include "core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/sound/AudioSource.h"
#include "game/effects/EffectController.h"
#include "game/effects/SplinterController.h"

namespace brivolt {

void BulletBombController::Describe(Fields& fields) {
    ExplosiveBulletController::Describe(fields);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("minOffset", minOffset);
    fields("maxOffset", maxOffset);
    fields("minShadowOffset", minShadowOffset);
    fields("maxShadowOffset", maxShadowOffset);
    fields("rotationMax", rotationMax);
    fields("splinters", splinters);
    fields("fuseParticles", _fuseParticles);
}

void BulletBombController::UpdateInactiveBullet(float /*dt*/, float normalizedTension) {
    if (normalizedTension > kStartTension) {
        StartFuse();
    } else {
        StopFuse();
    }
}

void BulletBombController::StartFuse() {
    // The flag lets repeated calls through without starting a second sound, whose source would
    // replace the one StopFuse needs.
    if (std::exchange(_fuseBurns, true)) return;
    if (_fuseParticles) _fuseParticles->Play();
    _bombFuseAudioSource =
        SoundController::Instance()->PlayAudioClip(AudioSettings::bombFuseEffect(), 1, 1, true);
    Log::Black("StartBombFuseSound");
}

void BulletBombController::StopFuse() {
    if (!std::exchange(_fuseBurns, false)) return;
    if (_fuseParticles) _fuseParticles->Stop();
    AudioSource* source = std::exchange(_bombFuseAudioSource, nullptr);
    // This also runs from OnDisable, where a sound controller must not be created just to stop a
    // sound.
    if (SoundController* sound = SoundController::InstanceIfCreated(); sound && source)
        sound->StopAudioClip(source);
    Log::Black("Stop BombFuseSound");
}

void BulletBombController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                 bool playStartHaptic) {
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    // With the default offsets, strength 0.5 gives a length of 10, and at a speed of 20 the flight
    // takes 0.5 seconds.
    const float length = Lerp(minOffset, maxOffset, speedFactor);
    initPosition = Position();
    deltaPath = trowDirection * length;
    timerThrow = 0;
    throwTime = length / _speed;
    scaleOnTop = Lerp(minScale, maxScale, speedFactor);
}

void BulletBombController::UpdateActiveBullet(float dt) {
    if (_exploded) return;
    Rock(dt);
    timerThrow += dt;
    // Landing is tested before the division, so progress stays below 1.
    if (timerThrow >= throwTime) return Land();

    const float progress = timerThrow / throwTime;
    PlaceAt(initPosition + deltaPath * progress);
    ShowHeight(progress);
    MirrorAtSides();
}

void BulletBombController::Rock(float dt) {
    constexpr float kDegreesPerSecond = 180;
    rotation += rotationDirection * dt * kDegreesPerSecond;
    // Multiplying by the direction lets one test serve both sides: at -31 with direction -1 it
    // compares 31 with 30, clamps to -30 and turns back.
    if (rotation * rotationDirection > rotationMax) {
        rotation = rotationMax * rotationDirection;
        rotationDirection = -rotationDirection;
    }
    face->SetRotation(rotation);
}

void BulletBombController::ShowHeight(float progress) {
    const float fromTop = 2 * progress - 1;
    // A parabola that is 0 at both ends and 1 halfway; a quarter of the way along, it gives 1 -
    // 0.25 = 0.75.
    const float height = 1 - fromTop * fromTop;
    const float scale = Lerp(1.0f, scaleOnTop, height);
    face->SetLocalScale(scale);
    shadow->SetLocalScale(scale);
    DropShadow(Lerp(minShadowOffset, maxShadowOffset, height));
}

void BulletBombController::MirrorAtSides() {
    const Vec2 position = Position();
    if (std::abs(position.x) <= _gameSize.x) return;
    const float edge = std::copysign(_gameSize.x, position.x);
    // Reflecting the whole path keeps progress valid. With the edge at 5, a start of 2 and a delta
    // of 4, progress 0.8 gives 5.2; the mirrored start 8 and delta -4 give 4.8, as far inside as
    // it was outside. The new position shows from the next frame.
    initPosition.x = 2 * edge - initPosition.x;
    deltaPath.x = -deltaPath.x;
    ShowEdgeBounce({edge, position.y});
}

void BulletBombController::Land() {
    // Set first, as the object lives on during the blast and must not move or land again.
    _exploded = true;
    StopFuse();
    PlaceAt(initPosition + deltaPath);

    // The bomb counts as flying until its blast has faded, so that no offer opens over it.
    const SceneObject* blast = Explode(HapticPreset::HeavyImpact);
    if (auto* effect = blast ? blast->FindComponent<EffectController>() : nullptr) {
        _boomFinished = effect->Finished.Subscribe([this] { MarkToDestroy(); });
    } else {
        MarkToDestroy();
    }
    face->SetActive(false);
    shadow->SetActive(false);
    AudioSettings::PlayGameEffect(GameEffect::BombExplosion);

    // Moving a splinter to the bomb's parent takes it out of this container, which ends the loop,
    // and lets it outlive the bomb.
    while (splinters && splinters->ChildCount() > 0) {
        SceneObject& splinter = *splinters->Children().back();
        splinter.SetParent(Object().Parent());
        splinter.GetComponent<SplinterController>().AnimateWithAddRotation(rotation);
    }
}

}  // namespace brivolt
