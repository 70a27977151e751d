// From the aiming line's events to a throw, or to the pistols' fire.

#include "game/GameController.h"

#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "game/aiming/GooLineController.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/GameHudController.h"
#include "weapons/BulletController.h"
#include "weapons/PistolController.h"

namespace brivolt {
namespace {

/// The share of the line's reach from which the pistols fire.
constexpr float kPistolTrigger = 0.9f;

}  // namespace

void GameController::GooLineActivated() {
    HideHelpHand(true);
    _gooLineController->SetActiveWeaponType(_activeWeaponType);
}

void GameController::GooLineUpdated(Vec2 offset, bool sightActive) {
    if (!_bullet) return;
    const bool pistols = _activeWeaponType == WeaponType::Pistol;
    // Between the release and the throw, the weapon keeps its aim while the line snaps back.
    const bool aboutToBeThrown = _bulletSpeedFactor != 0 && !pistols;
    if (aboutToBeThrown && !sightActive) return;

    const float pull = glm::length(offset);
    float angle = pull < 1e-15f ? 0 : std::atan2(-offset.x, offset.y) * kRadToDeg;
    if (!aboutToBeThrown && pull < _gooLineController->minDistance())
        angle *= pull / _gooLineController->minDistance();
    _bullet->SetRotation(angle);

    if (!pistols) return;
    if (pull < kPistolTrigger * _gooLineController->maxDistance()) {
        StopPistolFire();
    } else if (!std::exchange(_gunShotActive, true)) {
        _gunShotDelay = -1;
    }
}

void GameController::GooLineReleased(Vec2 direction, float tensionFactor) {
    _shotDirection = direction;
    _bulletSpeedFactor = tensionFactor;
}

void GameController::GooLineStopped() {
    if (_activeWeaponType > WeaponType::Pistol && _bulletSpeedFactor > 0 && _bullet) ThrowLoadedWeapon();
    if (!_helpHandDisabled) {
        _animateHelpHandTimer = DataManager::Instance()->currentLevel() == 0 ? 0 : _animateHandCooldown;
    }
}

void GameController::ThrowLoadedWeapon() {
    // Counted before the throw: a laser can win the level inside Throw, and the report must include it.
    _helpHandDisabled = true;
    _ammoUsed += _bullet->ChildCount();
    AnalyticsManager::Instance()->LogProjectileLaunched(DataManager::Instance()->activeLevel(),
                                                        _activeWeaponType);
    _weaponUsedCount.SetShots(_activeWeaponType, 1);
    _gameHudController->CompleteTutorialAfterShot();
    DecreaseBulletCount();

    // From the last, as each projectile leaves the weapon when it is thrown.
    for (int index = _bullet->ChildCount() - 1; index >= 0; --index) {
        SceneObject& projectile = _bullet->Child(index);
        projectile.GetComponent<BulletController>().Throw(_shotDirection, _bulletSpeedFactor, index, true,
                                                          true);
        AddBulletToList(projectile);
    }
    CreateBullet(_activeWeaponType);
}

void GameController::UpdatePistols(float dt) {
    if (_gunShotDelay == 0) return;
    _gunShotDelay -= dt;
    if (_gunShotDelay > 0) return;

    auto& pistols = _bullet->GetComponent<PistolController>();
    SceneObject& bullet = pistols.DoShot(_gooLineController->shotDirection());
    AudioSettings::PlayGameEffect(GameEffect::PistolsShot);
    AddBulletToList(bullet);
    _helpHandDisabled = true;
    ++_ammoUsed;
    _gameHudController->CompleteTutorialAfterShot();
    DecreaseBulletCount();

    if (_activeWeaponType == WeaponType::Pistol) {
        _gunShotDelay = _gunShotCooldown;
        return;
    }
    pistols.HideAndRemove();
    _bullet = nullptr;
    CreateBullet(_activeWeaponType);
    _gooLineController->Release();
}

void GameController::StopPistolFire() {
    _gunShotDelay = 0;
    _gunShotActive = false;
}

}  // namespace brivolt
