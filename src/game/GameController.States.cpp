// The road from one state to the next:
//
//   SetGameState -> the mask turns black -> SwitchGameState tears down -> ApplyNewGameState builds
//   -> the mask clears -> AcceptGameState switches the lamps on -> all lit: the screen comes in
//
// The first level is entered without the mask ever showing, its lamps lit at once.

#include "game/GameController.h"

#include "animation/Animator2D.h"
#include "audio/AudioSettings.h"
#include "audio/MusicController.h"
#include "core/DataManager.h"
#include "engine/scene/Random.h"
#include "game/aiming/GooLineController.h"
#include "game/effects/BreakeEffectController.h"
#include "game/levels/LevelController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/BtnShopController.h"
#include "ui/screens/MenuController.h"
#include "weapons/BoomerangShadowController.h"

namespace brivolt {
namespace {

using QZ::Animator2D;

constexpr float kMaskFadeTime = 0.3f;
constexpr float kSettleTime = 1.5f;
constexpr float kSettledScale = 0.98f;

}  // namespace

void GameController::ActivateGame() {
    _gameState = GameState::Logo;
    SwitchGameState();

    MusicController& music = *MusicController::Instance();
    music.musicVolume = 0.8f;
    music.FadeAudioClipIn(AudioSettings::mainMusic(), 1);
}

bool GameController::IsOnFirstLevel() const {
    return _gameState == GameState::Game && DataManager::Instance()->currentLevel() == 0;
}

void GameController::SetGameState(GameState state, float delay) {
    _gameState = state;
    _levelOpen = false;
    _awaitsFullLight = false;
    _animateHelpHandTimer = -1;
    _helpHandDisabled = true;

    auto& transition =
        Animator2D::Of(*_screenMask).StopAllAnimations().Activate().SetColor(kClear).StartAnimation();
    if (IsOnFirstLevel()) {
        transition.Delay(0.2f).PerformAction([this] { SwitchMusic(); }).Delay(kMaskFadeTime);
        if (_activeMenuController) _activeMenuController->HideContent();
    } else {
        transition.Delay(delay).PerformAction([this] { SwitchMusic(); }).FadeTo(1, kMaskFadeTime);
    }
    transition.PerformAction([this] { SwitchGameState(); });

    if (state == GameState::Lose || state == GameState::Pass) LogLevelOutcome();
}

void GameController::LogLevelOutcome() {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.LogQZLevelEvent(AnalyticsKeys::ammo_used,
                              {{AnalyticsKeys::parameter_type_count, std::to_string(_ammoUsed)}});

    const int levelNumber = DataManager::Instance()->activeLevel();
    if (_gameState == GameState::Lose) {
        analytics.LogLevelFail(levelNumber, _ammoUsed);
    } else {
        analytics.LogLevelComplete(levelNumber, _ammoUsed, _weaponUsedCount, _bulletsCount);
    }
    _weaponUsedCount = {};
}

void GameController::SwitchMusic() {
    const AudioClip* clip =
        _gameState == GameState::Game ? AudioSettings::gameMusic() : AudioSettings::mainMusic();
    MusicController::Instance()->CrossFadeAudioClip(clip, 0.3f, 1, 0);
}

void GameController::SwitchGameState() {
    HideMenuTutorialHand(false);
    OnGameResetted.Raise();
    _localizBubbleController->Hide();
    _lastCollisionLightHapticTime = -std::numeric_limits<double>::infinity();
    TearDownScene();

    _gooLine->SetActive(true);
    _gooLineController->ResetGooLine(false);
    Animator2D::Of(*_gooLine).StopAllAnimations().SetScale(0).Activate(false);

    for (SceneObject* screen : {_menuLogo, _menuGame, _menuLose, _menuPass})
        screen->SetActive(screen == &ScreenOfState());
    UpdateBtnShopState();
    _btnShop->GetComponent<BtnShopController>().UpdateGemsValue(DataManager::Instance()->gemsCount());

    if (_gameState == GameState::Logo || IsOnFirstLevel()) {
        ApplyNewGameState();
    } else {
        StartRoutine(ApplyNewGameStateAfterAdFinished());
    }
}

void GameController::TearDownScene() {
    if (_bullet) _bullet->Destroy();
    _bullet = nullptr;
    _loadedWeaponType = WeaponType::Undefined;
    StopPistolFire();
    _readyWeaponCache.DisposeAll();
    GameplayPoolRegistry::ReleaseAll();
    _allBullets.clear();

    if (_level) {
        // Silenced at once: the next scene may be built in this same frame, and its events are shared.
        _level->SetActive(false);
        _level->Destroy();
    }
    BreakeEffectController::ReleaseAllPooled();
    BoomerangShadowController::ReleaseAll();
    for (const auto& effect : _particlesContaner->Children()) effect->Destroy();
}

Routine GameController::ApplyNewGameStateAfterAdFinished() {
    co_await NextFrame();
    while (AdsManager::Instance()->isFullScreenAdsShowing()) co_await NextFrame();
    ApplyNewGameState();
}

void GameController::ApplyNewGameState() {
    _activeMenuController = ScreenOfState().GetComponent<MenuController>();
    BuildScene();
    _levelController = _level->GetComponent<LevelController>();
    _awaitsFullLight = true;
    ResetBullets();

    std::function<void()> finishAction;
    if (_gameState == GameState::Lose || _gameState == GameState::Pass)
        finishAction = [this] { ProcessGameResults(); };
    _activeMenuController->ResetContent(std::move(finishAction));

    if (IsOnFirstLevel()) {
        _lightIntensity = _lightIntensityTarget = 1;
        _levelController->SwithOnLamps(1, false);
        Animator2D::Of(*_level).SetScale(kSettledScale);
    } else {
        _lightIntensity = _lightIntensityTarget = 0;
        RevealScene();
    }
    UpdateGameLightening();
    RequestGameEffectsRender();
}

SceneObject& GameController::ScreenOfState() const {
    switch (_gameState) {
        case GameState::Game: return *_menuGame;
        case GameState::Lose: return *_menuLose;
        case GameState::Pass: return *_menuPass;
        default: return *_menuLogo;
    }
}

void GameController::BuildScene() {
    using enum LocalizBubbleState;
    switch (_gameState) {
        case GameState::Game:
            _level = GenerateLevel();
            _localizBubbleState = Undefined;
            break;
        case GameState::Lose: BuildResultScene(_lampsLoseTemplates, {TryAgain, BadLuck, FightOn}); break;
        case GameState::Pass: BuildResultScene(_lampsPassTemplates, {TopNotch, GoodJob, WellDone}); break;
        default: _level = LoadMenuScene(_lampsLogoTemplate); _localizBubbleState = Brivolt;
    }
}

void GameController::BuildResultScene(const std::vector<const Template*>& scenes,
                                      std::array<LocalizBubbleState, 3> phrases) {
    const std::size_t index = Random::Range(0, static_cast<int>(scenes.size()));
    _level = LoadMenuScene(scenes.empty() ? nullptr : scenes[index]);
    _localizBubbleState = index < phrases.size() ? phrases[index] : LocalizBubbleState::Undefined;
}

void GameController::RevealScene() {
    Animator2D::Of(*_screenMask)
        .StartAnimation()
        .FadeTo(0, kMaskFadeTime)
        .PerformAction([this] { AcceptGameState(); })
        .Delay(3)
        .Deactivate();

    _levelScaleTween.Kill();
    _level->SetLocalScale(1.2f);
    _levelScaleTween =
        Tween::Scale(*_level, kSettledScale, kSettleTime).With(TweenCurve::OutQuad).OnStep([this] {
            RequestGameEffectsRender();
        });
    Animator2D::Of(*_background)
        .SetScale(1.1f)
        .StartAnimation()
        .ScaleTo(kSettledScale, kSettleTime, QZ::Easing::easeOut);
}

void GameController::AcceptGameState() {
    if (!_levelController) return;
    _levelController->SwithOnLamps(_gameState == GameState::Lose ? levelProgress : 1, true);
    if (_localizBubbleState != LocalizBubbleState::Undefined)
        _localizBubbleController->Show(_localizBubbleState);

    AudioSettings::PlayGameEffect(GameEffect::LampsSwitchOn0);
    Tween::After(Object(), 0.3f, [] { AudioSettings::PlayGameEffect(GameEffect::LampsSwitchOn1); });

    if (_gameState == GameState::Pass) AudioSettings::PlayGameEffect(GameEffect::PassLevel);
    if (_gameState == GameState::Lose) AudioSettings::PlayGameEffect(GameEffect::LoseLevel);
    if (_gameState == GameState::Game) {
        _helpHandDisabled = false;
        _animateHelpHandTimer = _animateHandCooldown;
    }
}

void GameController::OnEnergyPercentChanged(float value, bool animated) {
    _energyPercent = value;
    // Once only: animated lamps are all lit again and again, even while the mask is taking the scene away.
    if (value != 0 || !std::exchange(_awaitsFullLight, false)) return;

    if (_gameState == GameState::Game) ShowGooLine();
    if (animated) {
        _activeMenuController->AnimateContent();
        ScheduleMenuTutorialHand();
    }
    Animator2D::Of(*_screenMask).StopAllAnimations().Activate(false);
}

}  // namespace brivolt
