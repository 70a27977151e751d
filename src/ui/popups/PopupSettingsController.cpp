/*
 * Flips the player's sound, music, vibration and notification choices and steps through the
 * languages. The sound, music and vibration handlers write the new value to DataManager and then
 * redraw from it, so the icons show what was stored. The language handlers redraw nothing
 * themselves: OnEnable subscribes to LocaleChanged, and that event refreshes the texts.
 */
#include "ui/popups/PopupSettingsController.h"

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/locale/Localization.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "platform/Haptics.h"
#include "services/device/NotificationsHelper.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

// Index 0 is the on sprite and index 1 the off sprite, so on = false picks sprites[1]. The size is
// checked first, because a shorter list would be read out of bounds.
void ShowSwitch(Image& icon, const std::vector<SpritePtr>& sprites, bool on) {
    if (sprites.size() != 2) throw AssetError("templates/popups/PopupSettings: a switch needs two sprites");
    icon.SetSprite(sprites[on ? 0 : 1]);
}

}  // namespace

void PopupSettingsController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields("btnVibro", _btnVibro);
    fields("iconBtnSound", _iconBtnSound);
    fields("iconBtnMusic", _iconBtnMusic);
    fields("iconBtnVibro", _iconBtnVibro);
    fields("labelBtnNotif", _labelBtnNotif);
    fields("btnNotifContent", _btnNotifContent);
    fields("labelLanguage", _labelLanguage);
    fields("spritesSound", _spritesSound);
    fields("spritesMusic", _spritesMusic);
    fields("spritesVibro", _spritesVibro);
    DescribeButton(fields, "btnSoundPressed", [this] { btnSoundPressed(); });
    DescribeButton(fields, "btnMusicPressed", [this] { btnMusicPressed(); });
    DescribeButton(fields, "btnVibroPressed", [this] { btnVibroPressed(); });
    DescribeButton(fields, "btnNotificationsPressed", [this] { btnNotificationsPressed(); });
    DescribeButton(fields, "btnPreviousLanguagePressed", [this] { btnPreviousLanguagePressed(); });
    DescribeButton(fields, "btnNextLanguagePressed", [this] { btnNextLanguagePressed(); });
    DescribeButton(fields, "btnTermsPressed", [this] { btnTermsPressed(); });
    DescribeButton(fields, "btnLeaderboardPressed", [this] { btnLeaderboardPressed(); });
    DescribeButton(fields, "btnRateUsPressed", [this] { btnRateUsPressed(); });
}

void PopupSettingsController::OnEnable() {
    Listen(DataManager::OnNotificationChanged, [this] { UpdateBtnNotifications(); });
    // The notification text is localized too, so a new locale redraws both labels.
    Listen(LocalizationService::LocaleChanged, [this] {
        UpdateBtnNotifications();
        UpdateLanguageLabel();
    });
}

void PopupSettingsController::Start() {
    UpdateIcons();
    UpdateBtnNotifications();
    UpdateLanguageLabel();
    // Without haptics support the whole button is hidden, although UpdateIcons has already set its
    // icon.
    _btnVibro->SetActive(Service<Haptics>().IsSupported());
    // Chained onto the opening, so the game controller is told once the popup is shown.
    Open().PerformAction([] { GameController::Instance()->PopupWasShown(); });
}

void PopupSettingsController::UpdateIcons() {
    const DataManager& data = *DataManager::Instance();
    ShowSwitch(*_iconBtnSound, _spritesSound, data.soundOn());
    ShowSwitch(*_iconBtnMusic, _spritesMusic, data.musicOn());
    ShowSwitch(*_iconBtnVibro, _spritesVibro, data.vibroOn());
}

void PopupSettingsController::UpdateBtnNotifications() {
    // Drawn as on only if the saved choice and the device setting both allow it. If either is off,
    // the content fades to 0.5 opacity and takes the notifications_off text.
    const bool on =
        DataManager::Instance()->notificationsOn() && NotificationsHelper::Instance()->notificationsEnabled();
    QZ::Animator2D::Of(*_btnNotifContent).SetOpacity(on ? 1 : 0.5f);
    _labelBtnNotif->SetText(LocalizationService::Get(on ? "notifications_on" : "notifications_off"));
}

void PopupSettingsController::UpdateLanguageLabel() {
    // The language label is optional, unlike the other controls, which are used unchecked.
    if (_labelLanguage)
        _labelLanguage->SetText(PerWorld<Localization>().ToUpper(LocalizationService::CurrentLocaleName()));
}

void PopupSettingsController::btnSoundPressed() {
    DataManager& data = *DataManager::Instance();
    data.SetSoundOn(!data.soundOn());
    UpdateIcons();
}

void PopupSettingsController::btnMusicPressed() {
    DataManager& data = *DataManager::Instance();
    data.SetMusicOn(!data.musicOn());
    UpdateIcons();
}

void PopupSettingsController::btnVibroPressed() {
    DataManager& data = *DataManager::Instance();
    data.SetVibroOn(!data.vibroOn());
    // Haptics is told separately, after the write, so that it gets the value just stored.
    Service<Haptics>().SetEnabled(data.vibroOn());
    UpdateIcons();
}

void PopupSettingsController::btnNotificationsPressed() {
    DataManager& data = *DataManager::Instance();
    NotificationsHelper& notifications = *NotificationsHelper::Instance();
    // The system is asked only when both are off. If the choice is off but the device already
    // allows notifications, the code falls through and turns the choice on at once.
    if (!data.notificationsOn() && !notifications.notificationsEnabled()) {
        // The system asks the player, and its answer comes through OnNotificationChanged.
        notifications.EnableNotifications();
        return;
    }
    data.SetNotificationsOn(!data.notificationsOn());
    UpdateBtnNotifications();
}

void PopupSettingsController::btnPreviousLanguagePressed() {
    LocalizationService::SelectPreviousLocale();
}

void PopupSettingsController::btnNextLanguagePressed() {
    LocalizationService::SelectNextLocale();
}

}  // namespace brivolt
