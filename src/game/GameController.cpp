/*
 * Starts the game scene, runs its frame loop and keeps its lighting in step with the level.
 * OnEnable ties the events of lamps, projectiles, the splash screen and the aiming line to
 * handlers, while Start publishes the instance and looks up what the frame loop needs. A light
 * change arrives as an event that sets a target; Update then moves the current intensity towards
 * it, and each step recolours the shadow and the obstacles and asks for a new shadow render.
 * Hints, pistol fire and the check for a lost level wait until IsPlaying holds.
 */
#include "game/GameController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "game/aiming/GooLineController.h"
#include "game/levels/LevelController.h"
#include "game/screenfit/EventDrivenRenderChain.h"
#include "platform/Haptics.h"
#include "ui/hud/GameHudController.h"
#include "ui/splash/SplashScreenController.h"
#include "weapons/BulletController.h"

namespace brivolt {

GameController* GameController::Instance() {
    return PerWorld<Handle<GameController>>();
}

// The quoted keys are independent of the member names, as "X2EffectTemplate" for _x2EffectTemplate
// shows, so renaming a member must leave its key alone.
void GameController::Describe(Fields& fields) {
    fields("mainCamera", _mainCamera);
    fields("gameHudController", _gameHudController);
    fields("canvasTransform", _canvasTransform);
    fields("popupContanerTransform", _popupContanerTransform);
    fields("splashScreen", _splashScreen);
    fields("screenMask", _screenMask);
    fields("btnSettings", _btnSettings);
    fields("barProgress", _barProgress);
    fields("btnShop", _btnShop);
    fields("btnPlay", _btnPlay);
    fields("menuTutorialHand", _menuTutorialHand);
    fields("localizBubbleController", _localizBubbleController);
    fields("menuLogo", _menuLogo);
    fields("menuGame", _menuGame);
    fields("menuLose", _menuLose);
    fields("menuPass", _menuPass);
    fields("gemBigTemplate", _gemBigTemplate);
    fields("popupSettingsTemplate", _popupSettingsTemplate);
    fields("popupShopTemplate", _popupShopTemplate);
    fields("popupContinueTemplate", _popupContinueTemplate);
    fields("popupSkipTemplate", _popupSkipTemplate);
    fields("popupRewardTemplate", _popupRewardTemplate);
    fields("popupFreeGemsTemplate", _popupFreeGemsTemplate);
    fields("popupRateUsTemplate", _popupRateUsTemplate);
    fields("maxShadowLevel", maxShadowLevel);
    fields("gameShadowRenderer", gameShadowRenderer);
    fields("gooLine", _gooLine);
    fields("helpHand", _helpHand);
    fields("gameLayer", _gameLayer);
    fields("background", _background);
    fields("shadowsEffect", _shadowsEffect);
    fields("glowEffect", _glowEffect);
    fields("particlesContaner", _particlesContaner);
    fields("sparklesEffectTemplate", _sparklesEffectTemplate);
    fields("bonusGemTemplate", _bonusGemTemplate);
    fields("bonusBatteryTemplate", _bonusBatteryTemplate);
    fields("X2EffectTemplate", _x2EffectTemplate);
    fields("X3EffectTemplate", _x3EffectTemplate);
    fields("X4EffectTemplate", _x4EffectTemplate);
    fields("woodenBumperTemplates", _woodenBumperTemplates);
    fields("lampsLogoTemplate", _lampsLogoTemplate);
    fields("lampsLoseTemplates", _lampsLoseTemplates);
    fields("lampsPassTemplates", _lampsPassTemplates);
    fields.Action("BtnPlayPressed", [this] { BtnPlayPressed(); });
    fields.Action("ShowPopupSettings", [this] { ShowPopupSettings(); });
    fields.Action("ShowPopupShop", [this] { ShowPopupShop(); });
}

void GameController::OnEnable() {
    Listen(LevelController::OnEnergyPercentChanged,
           [this](float value, bool animated) { OnEnergyPercentChanged(value, animated); });
    Listen(LevelController::OnLightingPercentChanged,
           [this](float value, bool animated) { OnLightingPercentChanged(value, animated); });
    Listen(BulletController::OnBulletCollided,
           [this](Vec2 direction, bool highlight) { ShakeGame(direction, highlight); });
    Listen(LampController::OnLampStateChanged, [this](auto state) { OnLampStateChanged(state); });
    // Update asks for no regular render of the effects, so anything that changes their look has to
    // request one itself.
    Listen(LampController::OnLampVisualChanged, [this] { RequestGameEffectsRender(); });
    Listen(DataManager::OnActiveColorChanged, [this](const ColorScheme&) { RequestGameEffectsRender(); });
    Listen(SplashScreenController::OnFinished, [this] { ActivateGame(); });
    Listen(GooLineController::OnActivated, [this] { GooLineActivated(); });
    Listen(GooLineController::OnUpdated,
           [this](Vec2 offset, bool sightActive, float) { GooLineUpdated(offset, sightActive); });
    Listen(GooLineController::OnReleased,
           [this](Vec2 direction, float power) { GooLineReleased(direction, power); });
    Listen(GooLineController::OnStopped, [this] { GooLineStopped(); });
}

void GameController::Start() {
    // Published before the rest of the start-up, so that code called from here on can already
    // reach Instance().
    PerWorld<Handle<GameController>>() = this;
    ParseLevelsData();

    _splashScreen->SetActive(true);
    // Projectiles vibrate without asking the player's setting, so the device's own switch must follow it.
    const bool vibroOn = DataManager::Instance()->vibroOn();
    Service<Haptics>().SetEnabled(vibroOn);
    if (vibroOn) Service<Haptics>().Initialize();

    QZ::Animator2D::Of(*_screenMask).Activate().SetColor(kBlack);
    for (SceneObject* control : {_btnSettings, _barProgress, _btnShop, _btnPlay}) control->SetActive(true);
    _popupContanerTransform->Object().SetActive(true);

    // gooLineController() dereferences this handle without a check, so it must not be called
    // before this lookup.
    _gooLineController = _gooLine->GetComponent<GooLineController>();
    _helpHand->SetActive(false);
    _helpHandPosition = _helpHand->Position();

    for (SceneObject* layer : {_background, _shadowsEffect, _glowEffect}) layer->SetActive(true);
    // Until these lookups have run, render requests are dropped by the null checks; the request
    // below makes up for any that came too early.
    _shadowsRenderChain = _shadowsEffect->FindComponent<EventDrivenRenderChain>();
    _glowRenderChain = _glowEffect->FindComponent<EventDrivenRenderChain>();
    RequestGameEffectsRender();
}

// False during a fade as well, since the active screen mask counts as a cover. A missing level
// controller is allowed and also gives false.
bool GameController::IsPlaying() const {
    return _gameState == GameState::Game && _levelController && _levelController->ready() &&
           !_screenMask->IsActive() && !popupVisible();
}

bool GameController::BlockTutorialInput() const {
    return _gameHudController && _gameHudController->BlockTutorialInput();
}

void GameController::Update(float dt) {
    // Runs before the IsPlaying check, so the light also fades behind popups and on the other
    // screens. Each frame closes 30% of the gap: from 0 towards 1 it goes 0.3, 0.51, 0.657 and
    // stops after 13 frames, when less than 0.01 is left.
    if (std::abs(_lightIntensity - _lightIntensityTarget) > 0.01f) {
        _lightIntensity = Lerp(_lightIntensity, _lightIntensityTarget, 0.3f);
        UpdateGameLightening();
    }
    if (!IsPlaying()) return;

    UpdateHelpHand(dt);
    if (lampBreakEffectCooldown > 0) lampBreakEffectCooldown -= dt;
    // Drops handles that have become null before the check below asks about active projectiles.
    std::erase(_allBullets, nullptr);

    if (_activeWeaponType == WeaponType::Pistol) {
        UpdatePistols(dt);
    } else if (_activeWeaponType == WeaponType::Undefined && !HasActiveProjectile()) {
        LoseLevelActions();
    }
}

void GameController::OnLightingPercentChanged(float value, bool animated) {
    _lightIntensityTarget = value;
    // An animated change leaves the current intensity to Update. Otherwise both values are set at
    // once, which closes the gap and leaves Update nothing to fade.
    if (animated) return;
    _lightIntensity = value;
    UpdateGameLightening();
}

void GameController::UpdateGameLightening() {
    // The shadow's opacity and the obstacles' multiplier add up to 1. With maxShadowLevel 0.6 and
    // intensity 0.25, the shadow gets 0.6 * 0.75 = 0.45 and the obstacles 0.4 + 0.15 = 0.55.
    gameShadowRenderer->SetColor(kBlack.WithAlpha(maxShadowLevel * (1 - _lightIntensity)));
    OnObstaclesColorChanged.Raise(colorMultValue());
    RequestShadowsRender();
}

void GameController::RequestGameEffectsRender() {
    RequestShadowsRender();
    if (_glowRenderChain) _glowRenderChain->RequestRender();
}

void GameController::RequestShadowsRender() {
    if (_shadowsRenderChain) _shadowsRenderChain->RequestRender();
}

}  // namespace brivolt
