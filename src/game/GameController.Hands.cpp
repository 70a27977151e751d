// The two hands that show a new player what to do: one pulls the aiming line, one points at the play button.

#include "game/GameController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "ui/hud/GameHudController.h"

namespace brivolt {

using QZ::Animator2D;

void GameController::UpdateHelpHand(float dt) {
    // Not over the weapon tutorial's own hand.
    if (_helpHandDisabled || _animateHelpHandTimer < 0 || _gameHudController->TutorialHandVisible()) return;
    _animateHelpHandTimer -= dt;
    if (_animateHelpHandTimer > 0) return;
    AnimateHelpHand();
    _animateHelpHandTimer = _handAnimationCooldown;
}

void GameController::AnimateHelpHand() {
    Animator2D& hand = Animator2D::Of(*_helpHand);
    hand.StopAllAnimations().SetPosition(_helpHandPosition).SetScale(1).SetOpacity(0).Activate();
    hand.StartAnimation()
        .FadeTo(1, 0.5f)
        .Delay(0.2f)
        .ScaleTo(0.8f, 0.2f)
        .MoveBy({0, -1.2f}, 1, QZ::Easing::easeOut)
        .ScaleTo(1, 0.1f)
        .Delay(0.2f)
        .FadeTo(0, 0.2f)
        .Deactivate();
}

void GameController::HideHelpHand(bool animated) {
    _animateHelpHandTimer = -1;
    if (!_helpHand->IsActive()) return;

    Animator2D& hand = Animator2D::Of(*_helpHand).StopAllAnimations();
    if (animated) {
        hand.StartAnimation().FadeTo(0, 0.2f).Deactivate();
    } else {
        hand.Activate(false);
    }
}

bool GameController::ShouldShowMenuTutorialHand() const {
    const int level = DataManager::Instance()->currentLevel();
    return (_gameState == GameState::Logo && level == 0) || (_gameState == GameState::Pass && level == 1);
}

void GameController::ScheduleMenuTutorialHand() {
    _menuTutorialHandShowTween.Kill();
    if (!ShouldShowMenuTutorialHand()) return;
    _menuTutorialHandShowTween =
        Tween::After(*_menuTutorialHand, 1, [this] { ShowMenuTutorialHand(); }).InRealTime();
}

void GameController::ShowMenuTutorialHand() {
    if (!ShouldShowMenuTutorialHand()) return;
    Tween::KillAllOf(*_menuTutorialHand);
    _menuTutorialHand->SetPosition(_btnPlay->Position() + Vec3(150, -50, 0));
    _menuTutorialHand->SetLocalScale(1);
    _menuTutorialHand->SetAsLastSibling();
    _menuTutorialHand->SetActive(true);
}

void GameController::HideMenuTutorialHand(bool animated) {
    _menuTutorialHandShowTween.Kill();
    if (!_menuTutorialHand->IsActive()) return;

    Tween::KillAllOf(*_menuTutorialHand);
    if (animated) {
        Tween::Scale(*_menuTutorialHand, 0, 0.3f).OnComplete([this] { _menuTutorialHand->SetActive(false); });
    } else {
        _menuTutorialHand->SetLocalScale(1);
        _menuTutorialHand->SetActive(false);
    }
}

}  // namespace brivolt
