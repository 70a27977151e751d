#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/GameState.h"
#include "game/levels/LampController.h"
#include "remote_assignment/VantroRecords.h"
#include "ui/localization/LocalizBubbleController.h"
#include "ui/popups/PopupType.h"
#include "weapons/Loadout.h"
#include "weapons/ReadyWeaponCache.h"

namespace brivolt {

class BulletController;
class Camera;
class EventDrivenRenderChain;
class GameHudController;
class GooLineController;
class LampBreakMeshCatalog;
class LevelController;
class MenuController;
class PopupContanerController;
class PopupController;
class SpriteRenderer;
class Template;

/// The one controller of the game scene: it moves between the screens, builds levels, turns the aiming
/// line's events into throws and decides how a level ends. Each topic has a source file of its own.
class GameController final : public Component {
public:
    /// Past the end of the levels list, levels are drawn again from this line on.
    static constexpr int kFirstReusableEndlessLevelIndex = 10;

    /// Raised at every state switch, before the old scene is torn down.
    static inline Event<> OnGameResetted;
    static inline Event<float> OnObstaclesColorChanged;

    /// Null until the scene's controller has started.
    static GameController* Instance();

    // GameController.cpp: start-up, the main loop and the lighting
    void Describe(Fields& fields) override;
    GameState gameState() const { return _gameState; }
    LevelController* levelController() const { return _levelController; }
    GooLineController& gooLineController() const { return *_gooLineController; }
    /// A level is ready and nothing covers it.
    bool IsPlaying() const;
    float colorMultValue() const { return 1 - maxShadowLevel + maxShadowLevel * _lightIntensity; }
    /// The weapon tutorial keeps the aiming line from taking touches.
    bool BlockTutorialInput() const;
    void RequestGameEffectsRender();
    void RequestShadowsRender();

    // GameController.States.cpp
    /// After `delay`, fades to black, switches and fades in again. A later call replaces an earlier one.
    void SetGameState(GameState state, float delay);

    // GameController.Levels.cpp
    void BtnPlayPressed();
    void StartNewGame();
    std::string GetTemplatePathWithIndex(int index) const;
    const std::optional<VantroActivatedNode>& activeVantroNode() const { return _currentVantroNode; }

    // GameController.Shots.cpp
    /// Undefined when no weapon has shots left.
    WeaponType activeWeaponType() const { return _activeWeaponType; }
    /// Loads that weapon, if it has shots.
    void SetActiveWeaponType(WeaponType weaponType);
    const Loadout& bulletsCount() const { return _bulletsCount; }
    bool IsWeaponLoaded() const { return _bullet; }
    /// The weapon becomes the active one whatever `switchNow` says.
    void AddExtraBullets(WeaponType weaponType, std::uint32_t bulletsCount, bool switchNow);

    // GameController.Projectiles.cpp
    const std::vector<Handle<SceneObject>>& allBullets() const { return _allBullets; }
    void AddBulletToList(SceneObject& bullet);
    void RemoveBullet(const SceneObject& bullet);
    bool HasActiveProjectile() const;
    /// Replaces a projectile by a fan of copies, `deltaAngle` degrees wide.
    void CreateBullets(BulletController& bullet, int instantiateCount, int deltaAngle);

    // GameController.Outcomes.cpp
    void PassLevel();
    /// Built, and neither passed, skipped nor lost.
    bool isLevelOpen() const { return _levelOpen; }

    // GameController.Popups.cpp
    /// Covers the top popup with a new one. Null for a type without a template.
    SceneObject* ShowPopup(PopupType type, SceneObject* parent = nullptr);
    void ShowPopupSettings() { ShowPopup(PopupType::Settings); }
    void ShowPopupShop();
    void PopupWasShown() const;
    /// Takes the top popup off the stack, and goes on with whatever follows its kind.
    void PopupWillClose();
    /// Newest first.
    const std::vector<Handle<PopupController>>& popups() const { return _popups; }
    bool popupVisible() const { return !_popups.empty(); }
    bool isTopPopup(const PopupController& popup) const;
    PopupContanerController& popupContainerController() const;
    /// Hands out the daily reward. False when there was none.
    bool ProcessRewardGems();

    // GameController.Effects.cpp
    void AddLampBreakEffect(const SceneObject& lamp, const PolygonCollider* collider, const Mesh* normalMesh,
                            const Mesh* mirroredMesh);
    void AddSparklesEffect(Vec2 hitPosition);
    /// Null without a template.
    SceneObject* AddParticlesEffect(const Template* effect, Vec2 position, float rotation);
    /// Flies one gem, which is in the wallet already, from that place in the level to the counter.
    void GenerateGem(Vec2 worldPosition);

    /// The share of the level that was put out, as the lose and win screens show it.
    float levelProgress = 0;

private:
    // GameController.cpp
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;
    void OnLightingPercentChanged(float value, bool animated);
    void UpdateGameLightening();

    // GameController.States.cpp
    void ActivateGame();
    bool IsOnFirstLevel() const;
    void LogLevelOutcome();
    void SwitchMusic();
    void SwitchGameState();
    void TearDownScene();
    Routine ApplyNewGameStateAfterAdFinished();
    void ApplyNewGameState();
    SceneObject& ScreenOfState() const;
    void BuildScene();
    void BuildResultScene(const std::vector<const Template*>& scenes,
                          std::array<LocalizBubbleState, 3> phrases);
    void RevealScene();
    void AcceptGameState();
    void OnEnergyPercentChanged(float value, bool animated);

    // GameController.Hands.cpp
    void UpdateHelpHand(float dt);
    void AnimateHelpHand();
    void HideHelpHand(bool animated);
    bool ShouldShowMenuTutorialHand() const;
    void ScheduleMenuTutorialHand();
    void ShowMenuTutorialHand();
    void HideMenuTutorialHand(bool animated);

    // GameController.Levels.cpp
    void ParseLevelsData();
    SceneObject& LoadLevel(const Template& level, const LampBreakMeshCatalog* catalog);
    SceneObject& LoadMenuScene(const Template* lamps);
    const LampBreakMeshCatalog* LoadMenuBreakMeshCatalog(const Template* lamps) const;
    SceneObject& GenerateLevel();

    // GameController.Assignments.cpp
    void StartAssignedLevel(const std::optional<VantroNodeAssignment>& assignment);
    std::optional<VantroActivatedNode> ResolveCurrentVantroNodeForReporting() const;
    /// For a level that was passed or skipped. A lost one has no end.
    void ReportLevelEnd();
    // GameController.Placeholders.cpp
    void PlaceWoodenBumpers(SceneObject& level) const;
    void PlaceBonuses(SceneObject& level, int levelIndex) const;

    // GameController.Shots.cpp
    void ResetBullets();
    void CreateFirstBullet();
    void CreateBullet(WeaponType type);
    void UnloadWeapon();
    void ShowGooLine();
    void DecreaseBulletCount();
    void ActivateNextWeapon();

    // GameController.Aiming.cpp
    void GooLineActivated();
    void GooLineUpdated(Vec2 offset, bool sightActive);
    void GooLineReleased(Vec2 direction, float tensionFactor);
    void GooLineStopped();
    void ThrowLoadedWeapon();
    void UpdatePistols(float dt);
    void StopPistolFire();

    // GameController.Outcomes.cpp
    void WithdrawOffers();
    void LoseLevelActions();
    void ShowPopupContinue();
    void CheckIfCanShowSkip();
    void ShowPopupSkip();
    void SkipLevel();
    void FinalLose();

    // GameController.Popups.cpp
    const Template* PopupTemplateForPopupType(PopupType type) const;
    PopupType CurrentPopupType() const;
    void UpdateBtnShopState();
    void ProcessGameResults();
    static void ClaimBaitGemsCallback();

    // GameController.Effects.cpp
    void ShakeGame(Vec2 direction, bool highlight);
    void TryPlayCollisionLightHaptic();
    void OnLampStateChanged(LampController::LampState state);

    // The scene
    Handle<Camera> _mainCamera;
    Handle<GameHudController> _gameHudController;
    Handle<RectTransform> _canvasTransform;
    Handle<RectTransform> _popupContanerTransform;
    Handle<SceneObject> _splashScreen;
    Handle<SceneObject> _screenMask;
    Handle<SceneObject> _btnSettings;
    Handle<SceneObject> _barProgress;
    Handle<SceneObject> _btnShop;
    Handle<SceneObject> _btnPlay;
    Handle<SceneObject> _menuTutorialHand;
    Handle<LocalizBubbleController> _localizBubbleController;
    Handle<SceneObject> _menuLogo;
    Handle<SceneObject> _menuGame;
    Handle<SceneObject> _menuLose;
    Handle<SceneObject> _menuPass;
    float maxShadowLevel = 0.6f;
    Handle<SpriteRenderer> gameShadowRenderer;
    Handle<SceneObject> _gooLine;
    Handle<SceneObject> _helpHand;
    Handle<SceneObject> _gameLayer;
    Handle<SceneObject> _background;
    Handle<SceneObject> _shadowsEffect;
    Handle<SceneObject> _glowEffect;
    Handle<SceneObject> _particlesContaner;
    Handle<GooLineController> _gooLineController;
    Handle<EventDrivenRenderChain> _shadowsRenderChain;
    Handle<EventDrivenRenderChain> _glowRenderChain;

    // Templates
    const Template* _gemBigTemplate = nullptr;
    const Template* _popupSettingsTemplate = nullptr;
    const Template* _popupShopTemplate = nullptr;
    const Template* _popupContinueTemplate = nullptr;
    const Template* _popupSkipTemplate = nullptr;
    const Template* _popupRewardTemplate = nullptr;
    const Template* _popupFreeGemsTemplate = nullptr;
    const Template* _popupRateUsTemplate = nullptr;
    const Template* _bonusGemTemplate = nullptr;
    const Template* _bonusBatteryTemplate = nullptr;
    const Template* _sparklesEffectTemplate = nullptr;
    const Template* _x2EffectTemplate = nullptr;
    const Template* _x3EffectTemplate = nullptr;
    const Template* _x4EffectTemplate = nullptr;
    const Template* _lampsLogoTemplate = nullptr;
    std::vector<const Template*> _lampsLoseTemplates;
    std::vector<const Template*> _lampsPassTemplates;
    std::vector<const Template*> _woodenBumperTemplates;

    // The state and its scene
    GameState _gameState = GameState::Undefined;
    Handle<SceneObject> _level;
    Handle<LevelController> _levelController;
    Tween _levelScaleTween;
    Handle<MenuController> _activeMenuController;
    LocalizBubbleState _localizBubbleState = LocalizBubbleState::Undefined;
    bool _awaitsFullLight = false;  // the scene is new, and has yet to be all lit
    float _energyPercent = 0;
    float _lightIntensity = 1;
    float _lightIntensityTarget = 1;

    // The level
    std::vector<std::string> levelsList;
    std::uint32_t _currentNewLevelSeed = 0;
    std::optional<VantroNodeAssignment> _currentVantroAssignment;
    std::optional<VantroActivatedNode> _currentVantroNode;
    bool _isStartingGame = false;
    bool _levelOpen = false;  // built, and neither passed, skipped nor lost
    bool _levelPassed = false;

    // Weapons
    WeaponType _activeWeaponType = WeaponType::Undefined;
    WeaponType _loadedWeaponType = WeaponType::Undefined;
    Handle<SceneObject> _bullet;  // the loaded weapon
    Loadout _bulletsCount;
    ReadyWeaponCache _readyWeaponCache;
    std::vector<Handle<SceneObject>> _allBullets;
    Vec2 _shotDirection{};
    float _bulletSpeedFactor = 0;
    bool _gunShotActive = false;
    float _gunShotCooldown = 0.3f;
    float _gunShotDelay = 0;  // exactly 0 while the pistols rest
    int _ammoUsed = 0;
    Loadout _weaponUsedCount;  // 1 for each weapon thrown in this level

    // Popups
    std::vector<Handle<PopupController>> _popups;
    int _btnShopSiblingIndexBeforeGemsCounter = -1;  // -1 while the button is in its own place

    // Hints
    bool _helpHandDisabled = false;
    Vec3 _helpHandPosition{};
    float _handAnimationCooldown = 4;
    float _animateHandCooldown = 6;
    float _animateHelpHandTimer = 0;  // negative when stopped
    Tween _menuTutorialHandShowTween;

    // Feedback
    float lampBreakEffectCooldown = 0;
    double _lastCollisionLightHapticTime = -std::numeric_limits<double>::infinity();
};

}  // namespace brivolt
