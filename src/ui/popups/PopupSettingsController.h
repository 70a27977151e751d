/*
 * Declares the settings popup, whose handlers pass each press on to the service that owns the
 * setting, while the Update methods read the values back to redraw the controls. The link buttons
 * go straight to the shared link functions.
 */
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/popups/Links.h"
#include "ui/popups/PopupController.h"

namespace brivolt {

class Image;
class SceneObject;
class Text;

/// The player's switches, the language and the links. It holds no state: all is written through at once.
class PopupSettingsController final : public PopupController {
public:
    void Describe(Fields& fields) override;
    PopupType type() const override { return PopupType::Settings; }

    void btnSoundPressed();
    void btnMusicPressed();
    void btnVibroPressed();
    void btnNotificationsPressed();
    void btnPreviousLanguagePressed();
    void btnNextLanguagePressed();
    void btnTermsPressed() { OpenPrivacyPage(); }
    void btnLeaderboardPressed() { OpenLeaderboard(); }
    // The result is dropped: unlike the rating popup, this one stays open whether or not the page
    // opened.
    void btnRateUsPressed() { OpenStorePage(); }

private:
    void OnEnable() override;
    void Start() override;

    void UpdateIcons();
    void UpdateBtnNotifications();
    void UpdateLanguageLabel();

    Handle<SceneObject> _btnVibro;
    Handle<Image> _iconBtnSound;
    Handle<Image> _iconBtnMusic;
    Handle<Image> _iconBtnVibro;
    Handle<Text> _labelBtnNotif;
    Handle<SceneObject> _btnNotifContent;
    // May be unset; UpdateLanguageLabel checks it.
    Handle<Text> _labelLanguage;

    // On, then off.
    std::vector<SpritePtr> _spritesSound;
    // Same order as the sound sprites, and exactly two of them, or UpdateIcons throws.
    std::vector<SpritePtr> _spritesMusic;
    std::vector<SpritePtr> _spritesVibro;
};

}  // namespace brivolt
