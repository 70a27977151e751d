/*
 * Runs a dropped mine on two countdowns: UpdateActiveBullet counts down to the blast, while
 * LateUpdate toggles the two red sprites at shrinking intervals. Both rely on BulletStarted, which
 * loads the times from BulletsInLevels and sets the flag that lets LateUpdate work.
 */
#include "weapons/BulletMineController.h"

#include "audio/AudioSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {

void BulletMineController::Describe(Fields& fields) {
    ExplosiveBulletController::Describe(fields);
    fields("redHalo", _redHalo);
    fields("redPip", _redPip);
}

void BulletMineController::BulletStarted(bool playStartHaptic) {
    _initialized = true;
    _timeToExplosion = BulletsInLevels::MineExplosionDelay();
    _timeToPulse = BulletsInLevels::MineHaloTime();
    AudioSettings::PlayGameEffect(GameEffect::MineDeploy);
    BulletController::BulletStarted(playStartHaptic);
}

void BulletMineController::UpdateActiveBullet(float dt) {
    _timeToExplosion -= dt;
    if (_timeToExplosion > 0) return;
    MarkToDestroy();
    Explode();
    AudioSettings::PlayGameEffect(GameEffect::BombExplosion);
    // After the view's own heavy shake, so that the mine's is the last vibration of the frame.
    Service<Haptics>().Play(HapticPreset::MediumImpact);
}

void BulletMineController::LateUpdate(float dt) {
    constexpr float kQuickening = 0.8f;
    // Until BulletStarted has run, _timeToPulse is 0, and without this check the sprites would
    // toggle on each call.
    if (!_initialized) return;
    _haloPulseTimeLeft -= dt;
    if (_haloPulseTimeLeft > 0) return;
    _haloPulseTimeLeft = _timeToPulse;
    // With a first pulse time of 0.5 the waits between toggles are 0.5, 0.4, 0.32 and so on.
    _timeToPulse *= kQuickening;

    const bool lit = !_redPip->IsEnabled();
    _redPip->SetEnabled(lit);
    _redHalo->SetEnabled(lit);
    if (lit) {
        AudioSettings::PlayGameEffect(GameEffect::MineBeep);
        Service<Haptics>().Play(HapticPreset::LightImpact);
    }
}

}  // namespace brivolt
