// The ammunition table, and which weapon sits on the aiming line.

#include "game/GameController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/scene/Scene.h"
#include "game/aiming/GooLineController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/GameHudController.h"
#include "weapons/BulletController.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/PistolController.h"

namespace brivolt {

using QZ::Animator2D;
using QZ::Easing;

void GameController::ResetBullets() {
    _bulletsCount = {};
    _activeWeaponType = WeaponType::Undefined;
    if (_gameState != GameState::Game) return;

    DataManager& data = *DataManager::Instance();
    const BulletsInLevels& catalogue = BulletsInLevels::Instance();
    data.isHardLevel = catalogue.IsHardLevel(data.currentLevel());
    _bulletsCount = catalogue.GetWeaponData(data.currentLevel(), _currentNewLevelSeed);
    for (const Loadout::Entry& entry : _bulletsCount) data.AddOpenedWeapon(entry.weapon);
    if (data.isHardLevel && !_bulletsCount.empty()) data.hardLevelWeaponType = _bulletsCount.begin()->weapon;

    for (int type = 0; type < kWeaponTypeCount; ++type) {
        if (static_cast<WeaponType>(type) != WeaponType::Mine)
            _gameHudController->UpdateBulletValue(static_cast<WeaponType>(type), 0, false);
    }
    for (const Loadout::Entry& entry : _bulletsCount)
        _gameHudController->UpdateBulletValue(entry.weapon, static_cast<int>(entry.shots), false);

    const auto first =
        std::ranges::find_if(_bulletsCount, [](const Loadout::Entry& entry) { return entry.shots > 0; });
    if (first != _bulletsCount.end()) _activeWeaponType = first->weapon;

    _readyWeaponCache.Prepare(_bulletsCount);
    GameplayPoolRegistry::PrepareForLevel(&_bulletsCount);
    AnalyticsManager::Instance()->LogLevelStart(data.currentLevelNumber(), _bulletsCount);
}

void GameController::SetActiveWeaponType(WeaponType weaponType) {
    if (_bulletsCount.Shots(weaponType) == 0) return;
    _activeWeaponType = weaponType;
    CreateBullet(weaponType);
    _gooLineController->SetActiveWeaponType(weaponType);
}

void GameController::ShowGooLine() {
    Animator2D::Of(*_gooLine)
        .Activate()
        .StartAnimation()
        .ScaleTo(1.2f, 0.2f, Easing::easeOut)
        .PerformAction([this] { CreateFirstBullet(); })
        .ScaleTo(1, 0.1f, Easing::easeIn);
}

void GameController::CreateFirstBullet() {
    CreateBullet(_activeWeaponType);
    if (IsOnFirstLevel()) {
        _helpHandDisabled = false;
        _animateHelpHandTimer = 0;
    }
}

void GameController::CreateBullet(WeaponType type) {
    _shotDirection = {};
    _bulletSpeedFactor = 0;
    StopPistolFire();
    UnloadWeapon();
    if (_bulletsCount.Shots(type) == 0) return;

    _bullet = _readyWeaponCache.Take(type, _gooLine->Position(), 0, _gooLine);
    if (!_bullet) {
        const Template* weapon = BulletsInLevels::Instance().GetWeaponTemplate(type);
        if (!weapon) return;
        _bullet = Scene::Instantiate(*weapon, _gooLine->Position(), 0, _gooLine);
    }
    _loadedWeaponType = type;

    bool movesWithTouch = type != WeaponType::Pistol;
    if (type == WeaponType::Pistol) {
        _bullet->GetComponent<PistolController>().SetScale(0);
    } else {
        for (const auto& child : _bullet->Children()) {
            auto& projectile = child->GetComponent<BulletController>();
            projectile.SetScale(0);
            movesWithTouch = movesWithTouch && projectile.MovesWithTouch();
        }
    }
    if (!movesWithTouch) {
        // Not by its placement in the world: the line may be popping in, or away from the anchor in a drag.
        _bullet->SetParent(_gooLine->Parent(), Keep::Local);
        _bullet->SetPosition(_gooLineController->anchor());
    }
}

void GameController::UnloadWeapon() {
    const WeaponType type = std::exchange(_loadedWeaponType, WeaponType::Undefined);
    SceneObject* weapon = std::exchange(_bullet, nullptr);
    if (!weapon) return;
    if (type != WeaponType::Pistol && _readyWeaponCache.TryReturnUnused(type, weapon)) return;
    weapon->SetActive(false);
    weapon->Destroy();
}

void GameController::DecreaseBulletCount() {
    const std::uint32_t left = _bulletsCount.Shots(_activeWeaponType) - 1;
    _bulletsCount.SetShots(_activeWeaponType, left);
    _gameHudController->UpdateBulletValue(_activeWeaponType, static_cast<int>(left), true);
    if (left == 0) ActivateNextWeapon();
}

void GameController::ActivateNextWeapon() {
    for (int step = 1; step < kWeaponTypeCount; ++step) {
        const auto next =
            static_cast<WeaponType>((static_cast<int>(_activeWeaponType) + step) % kWeaponTypeCount);
        if (_bulletsCount.Shots(next) == 0) continue;
        _activeWeaponType = next;
        _gameHudController->ActivateButtonBullet(next);
        return;
    }

    _activeWeaponType = WeaponType::Undefined;
    Animator2D::Of(*_gooLine)
        .StartAnimation()
        .ScaleTo(1.2f, 0.1f, Easing::easeOut)
        .PerformAction([this] { CreateFirstBullet(); })
        .ScaleTo(0, 0.2f, Easing::easeIn)
        .Deactivate();
}

void GameController::AddExtraBullets(WeaponType weaponType, std::uint32_t bulletsCount, bool /*switchNow*/) {
    if (bulletsCount == 0) return;
    HideHelpHand(false);
    _animateHelpHandTimer = _animateHandCooldown;

    const std::uint32_t before = _bulletsCount.Shots(weaponType);
    _bulletsCount.SetShots(weaponType, before + std::min(bulletsCount, Loadout::kUnlimited - before));
    _gameHudController->UpdateBulletValue(weaponType, static_cast<int>(_bulletsCount.Shots(weaponType)),
                                          true);

    if (_activeWeaponType == WeaponType::Undefined) {
        Animator2D::Of(*_gooLine).StopAllAnimations();
        ShowGooLine();
    }
    _activeWeaponType = weaponType;
    _gameHudController->ActivateButtonBullet(weaponType);
    CreateBullet(weaponType);
}

}  // namespace brivolt
