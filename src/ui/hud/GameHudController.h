#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/screens/MenuController.h"
#include "weapons/WeaponType.h"

namespace brivolt {

class ButtonBulletsController;
class ButtonOfferController;
class TutorialSpotlightController;

/// The screen of a level in play. Beside the shared controls it has a column of weapon buttons, one for each
/// weapon that has shots left, the weapon offer at the start of a level, and the tutorial that teaches the
/// player to switch weapons. The game controller owns the shots; this only shows them and passes the choice
/// on.
class GameHudController final : public MenuController {
public:
    using MenuController::ResetContent;

    void Describe(Fields& fields) override;
    void ResetContent() override;
    void AnimateContent() override;

    /// A negative value stands for more shots than the label can count.
    void UpdateBulletValue(WeaponType weaponType, int value, bool animated);
    /// Marks the button of the loaded weapon, which then cannot be pressed; Undefined marks none.
    void ActivateButtonBullet(WeaponType weaponType);
    void ButtonBulletPressed(int weaponTypeIndex);

    // GameHudController.Tutorial.cpp
    bool IsTutorialStepActive() const;
    /// The button that the tutorial points at; null when no step is due.
    RectTransform* GetTutorialTarget() const;
    bool TutorialHandVisible() const;
    /// The aiming line takes no touches while this holds.
    bool BlockTutorialInput() const;
    void CompleteTutorialAfterShot();

private:
    void OnDisable() override;

    ButtonBulletsController* GetButtonByWeaponType(WeaponType weaponType) const;
    ButtonOfferController& Offer() const;
    void ShowWeaponOffer() const;

    // GameHudController.Column.cpp. A button is in the column while its weapon has shots; one that is
    // leaving is still on the screen.
    void ParkColumn() const;
    void SlideColumnIn() const;
    Vec2 Slot(int index) const;
    void ShowInColumn(ButtonBulletsController& button, bool animated);
    void RemoveFromColumn(ButtonBulletsController& button, bool animated);
    void MoveColumnToSlots(const ButtonBulletsController* except, bool animated) const;
    int SlotOf(const ButtonBulletsController& button) const;
    int IndexOf(const ButtonBulletsController& button) const;

    // GameHudController.Tutorial.cpp
    bool ReadTutorialOption();
    TutorialSpotlightController& Spotlight();
    void PrepareTutorialSpotlight();
    void ShowTutorialHand();
    void HideTutorialHand(bool animated);
    /// False when the press must not count while the tutorial waits for another.
    bool PassTutorialGate(WeaponType weaponType);
    void CompleteTutorialStep(int nextStage);

    std::vector<Handle<ButtonBulletsController>> _buttons;  // in the order in which they take the slots
    Handle<RectTransform> buttonOffer;
    Handle<RectTransform> _tutorialHand;
    std::vector<Vec2> buttonsPositions;  // slot 0 first
    Vec2 buttonOfferPosition{};
    Handle<ButtonBulletsController> _pistolButton;
    Handle<ButtonBulletsController> _ballsButton;
    Handle<ButtonBulletsController> _shurikenButton;
    Handle<ButtonBulletsController> _bombButton;
    Handle<ButtonBulletsController> _arrowsButton;
    Handle<ButtonBulletsController> _boomerangButton;
    Handle<ButtonBulletsController> _separatingBallButton;
    Handle<ButtonBulletsController> _stuffedBallButton;
    Handle<ButtonBulletsController> _crossbowButton;
    Handle<ButtonBulletsController> _chainMineButton;
    Handle<ButtonBulletsController> _laserButton;
    bool _blockTutorialShotForCurrentLevel = false;
    Handle<TutorialSpotlightController> _tutorialSpotlight;
    Tween _tutorialShowTween;
};

}  // namespace brivolt
