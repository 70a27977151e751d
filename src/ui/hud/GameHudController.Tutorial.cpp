// The weapon tutorial of the second and third levels: a hand points at the shuriken's button, then at the
// bomb's, and the other buttons do nothing until it is pressed. Where the assignment service asks for it, the
// step is strict: a veil with a hole over the button takes every other touch, the aiming line's included.
//
//   stage 0: the shuriken step is due on level index 1
//   stage 1: the bomb step is due on level index 2
//   stage 2: done

#include "ui/hud/GameHudController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/scene/RectTransform.h"
#include "remote_assignment/VantroSettingsPathResolver.h"
#include "ui/hud/ButtonBulletsController.h"
#include "ui/hud/TutorialSpotlightController.h"

namespace brivolt {
namespace {

constexpr int kShurikenLevel = 1;
constexpr int kBombLevel = 2;
constexpr int kShurikenStage = 0;
constexpr int kBombStage = 1;
constexpr int kDoneStage = 2;
constexpr float kHandOffset = 150;  // to the left of the button
constexpr float kHandHideTime = 0.3f;

int Level() {
    return DataManager::Instance()->currentLevel();
}

int Stage() {
    return DataManager::Instance()->TutorialStage();
}

}  // namespace

bool GameHudController::IsTutorialStepActive() const {
    return (Level() == kShurikenLevel && Stage() == kShurikenStage) ||
           (Level() == kBombLevel && Stage() == kBombStage);
}

RectTransform* GameHudController::GetTutorialTarget() const {
    const ButtonBulletsController* button = nullptr;
    if (Level() == kShurikenLevel && Stage() == kShurikenStage) button = _shurikenButton;
    if (Level() == kBombLevel && Stage() == kBombStage) button = _bombButton;
    return button ? button->Object().Rectangle() : nullptr;
}

bool GameHudController::TutorialHandVisible() const {
    return _tutorialHand && _tutorialHand->Object().IsActive();
}

bool GameHudController::BlockTutorialInput() const {
    if (_blockTutorialShotForCurrentLevel && IsTutorialStepActive()) return true;
    return _tutorialSpotlight && _tutorialSpotlight->IsInputBlocking();
}

// Read once a level. A strict step that could never let its press through would block the game for good, so
// without the veil's shader, or without a button to point at, the step is taught as the gentle one is.
bool GameHudController::ReadTutorialOption() {
    if (!VantroSettingsPathResolver::Instance()->BlockTutorialShot()) return false;
    if (!IsTutorialStepActive() || !GetTutorialTarget()) return false;
    return Spotlight().HasMaterial();
}

TutorialSpotlightController& GameHudController::Spotlight() {
    if (!_tutorialSpotlight) {
        _tutorialSpotlight = TutorialSpotlightController::Create(
            *_tutorialHand->Object().Parent()->Rectangle(), *_tutorialHand);
    }
    return *_tutorialSpotlight;
}

void GameHudController::PrepareTutorialSpotlight() {
    RectTransform* target = GetTutorialTarget();
    if (_blockTutorialShotForCurrentLevel && IsTutorialStepActive() && target) Spotlight().Prepare(*target);
}

void GameHudController::ShowTutorialHand() {
    if (!IsTutorialStepActive()) return;
    RectTransform* target = GetTutorialTarget();
    if (!target) return;
    if (_blockTutorialShotForCurrentLevel) Spotlight().AnimateToTarget(*target);

    SceneObject& hand = _tutorialHand->Object();
    hand.SetActive(true);
    hand.SetLocalScale(1);
    hand.SetPosition(target->Object().Position() - Vec3(kHandOffset, 0, 0));
}

void GameHudController::HideTutorialHand(bool animated) {
    _tutorialShowTween.Kill();
    if (!_tutorialHand) return;  // the scene is going
    SceneObject& hand = _tutorialHand->Object();
    Tween::KillAllOf(hand);
    if (!animated) {
        hand.SetLocalScale(1);
        hand.SetActive(false);
        if (_tutorialSpotlight) _tutorialSpotlight->HideImmediate();
        return;
    }
    if (_tutorialSpotlight) _tutorialSpotlight->HideAnimated();
    Tween::Scale(hand, 0, kHandHideTime).InRealTime().OnComplete([&hand] { hand.SetActive(false); });
}

bool GameHudController::PassTutorialGate(WeaponType weaponType) {
    if (_blockTutorialShotForCurrentLevel && IsTutorialStepActive() &&
        !(_tutorialSpotlight && _tutorialSpotlight->AllowsTargetInput()))
        return false;

    const int level = Level();
    const int stage = Stage();
    if (stage == kShurikenStage && level == kShurikenLevel && weaponType != WeaponType::Shuriken)
        return false;
    if (stage == kBombStage && level == kBombLevel && weaponType != WeaponType::Bomb) return false;

    if (weaponType == WeaponType::Shuriken && level == kShurikenLevel) CompleteTutorialStep(kBombStage);
    if (weaponType == WeaponType::Bomb && level == kBombLevel) CompleteTutorialStep(kDoneStage);
    return true;
}

void GameHudController::CompleteTutorialAfterShot() {
    if (_blockTutorialShotForCurrentLevel) return;
    if (Level() == kShurikenLevel && Stage() == kShurikenStage) CompleteTutorialStep(kBombStage);
    if (Level() == kBombLevel && Stage() == kBombStage) CompleteTutorialStep(kDoneStage);
}

// The stage only grows: a level that is played again does not teach again what was learnt after it.
void GameHudController::CompleteTutorialStep(int nextStage) {
    DataManager& data = *DataManager::Instance();
    if (data.TutorialStage() < nextStage) data.SetTutorialStage(nextStage);
    HideTutorialHand(true);
}

}  // namespace brivolt
