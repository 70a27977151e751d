/*
 * Takes the level screen from reset to play and handles presses on the weapon buttons.
 * ResetContent puts the column, the offer and the hand out of sight and reads the tutorial option;
 * AnimateContent then slides things in and relies on that state. A press passes the tutorial gate
 * first, then marks its button with a sound, and last reaches the game controller.
 */
#include "ui/hud/GameHudController.h"

#include <stdexcept>

#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "game/GameController.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/ButtonBulletsController.h"
#include "ui/hud/ButtonOfferController.h"
#include "ui/screens/ProgressBarController.h"
#include "weapons/WeaponOffer.h"

namespace brivolt {
namespace {

// Compared with the level index, so the offer starts on the fourth level, past the tutorial's
// indexes 1 and 2.
constexpr int kFirstLevelWithOffer = 3;

}  // namespace

void GameHudController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("buttons", _buttons);
    fields("buttonOffer", buttonOffer);
    fields("tutorialHand", _tutorialHand);
    fields("buttonsPositions", buttonsPositions);
    fields("buttonOfferPosition", buttonOfferPosition);
    fields("pistolButton", _pistolButton);
    fields("ballsButton", _ballsButton);
    fields("shurikenButton", _shurikenButton);
    fields("bombButton", _bombButton);
    fields("arrowsButton", _arrowsButton);
    fields("boomerangButton", _boomerangButton);
    fields("separatingBallButton", _separatingBallButton);
    fields("stuffedBallButton", _stuffedBallButton);
    fields("crossbowButton", _crossbowButton);
    fields("chainMineButton", _chainMineButton);
    fields("laserButton", _laserButton);
    fields.Action("ButtonBulletPressed",
                  [this](int weaponTypeIndex) { ButtonBulletPressed(weaponTypeIndex); });
}

void GameHudController::ResetContent() {
    MenuController::ResetContent();
    HideTutorialHand(false);
    // Kept for the level, because the step stops being active once its weapon is pressed, and the
    // gate, the veil and CompleteTutorialAfterShot must still agree on which kind of step it was.
    _blockTutorialShotForCurrentLevel = ReadTutorialOption();

    // Marked here rather than through ActivateButtonBullet, which would play the weapon's choice
    // sound at every reset.
    const ButtonBulletsController* loaded =
        GetButtonByWeaponType(GameController::Instance()->activeWeaponType());
    for (ButtonBulletsController* button : _buttons) button->SetActivated(button == loaded);
    ParkColumn();
    Offer().ResetOffer();

    Progress().SetAutoCheckEnergy(true);
    Progress().UpdateFillAmount(1);
}

void GameHudController::AnimateContent() {
    MenuController::AnimateContent();
    // For a strict step the veil is up from here, taking touches with its hole wide open, before
    // the hand appears.
    PrepareTutorialSpotlight();

    SlideColumnIn();

    // The hand takes its place from the button's position when it shows, and the buttons have only
    // begun to slide. The old timer goes first, so that a restart within the second does not leave
    // two.
    _tutorialShowTween.Kill();
    _tutorialShowTween = Tween::After(Object(), 1, [this] { ShowTutorialHand(); });

    if (DataManager::Instance()->currentLevel() >= kFirstLevelWithOffer) ShowWeaponOffer();
}

void GameHudController::OnDisable() {
    MenuController::OnDisable();
    // The hand and the veil live beside the screens, and must not stay behind on the next one.
    HideTutorialHand(false);
}

void GameHudController::ActivateButtonBullet(WeaponType weaponType) {
    // Undefined passes and finds no button, so all marks are cleared without a sound. A weapon
    // numbered past Laser throws until this bound is moved.
    if (weaponType < WeaponType::Undefined || weaponType > WeaponType::Laser)
        throw std::out_of_range("weaponType");

    const ButtonBulletsController* selected = GetButtonByWeaponType(weaponType);
    for (ButtonBulletsController* button : _buttons) button->SetActivated(button == selected);

    switch (weaponType) {
        case WeaponType::Pistol: AudioSettings::PlayGameEffect(GameEffect::PistolsChoice); break;
        case WeaponType::Ball: AudioSettings::PlayGameEffect(GameEffect::BallChoice); break;
        case WeaponType::Shuriken: AudioSettings::PlayGameEffect(GameEffect::ShurikenChoice); break;
        case WeaponType::Bomb: AudioSettings::PlayGameEffect(GameEffect::BombChoice); break;
        default: break;
    }
}

void GameHudController::ButtonBulletPressed(int weaponTypeIndex) {
    const auto weaponType = static_cast<WeaponType>(weaponTypeIndex);
    // The gate also completes the step when the awaited weapon is pressed, so it is asked once a
    // press, before anything changes.
    if (!PassTutorialGate(weaponType)) return;
    ActivateButtonBullet(weaponType);
    GameController::Instance()->SetActiveWeaponType(weaponType);
    AnalyticsManager::Instance()->LogQZGameEvent(AnalyticsKeys::weapon_changed);
}

ButtonBulletsController* GameHudController::GetButtonByWeaponType(WeaponType weaponType) const {
    using enum WeaponType;
    switch (weaponType) {
        case Pistol: return _pistolButton;
        case Ball: return _ballsButton;
        case Shuriken: return _shurikenButton;
        case Bomb: return _bombButton;
        case Boomerang: return _boomerangButton;
        case SeparatingBall: return _separatingBallButton;
        case Arrows: return _arrowsButton;
        case StuffedBall: return _stuffedBallButton;
        case Crossbow: return _crossbowButton;
        // Both kinds of mine share one button.
        case ChainMine:
        case Mine: return _chainMineButton;
        case Laser: return _laserButton;
        default: return nullptr;
    }
}

ButtonOfferController& GameHudController::Offer() const {
    return buttonOffer->Object().GetComponent<ButtonOfferController>();
}

void GameHudController::ShowWeaponOffer() const {
    Offer().SetOffer(WeaponOffer::Draw());
    Offer().ShowButton(buttonOfferPosition);
}

}  // namespace brivolt
