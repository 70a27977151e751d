/*
 * Holds the player's switches, the reminder and the active colour theme. Music, sound and
 * vibration are stored inverted, so a stored zero means on, while notifications are stored as they
 * are and default to on. Setters write the preference first and then pass the change on.
 * Fullscreen ads raise the same mute events but leave the stored switches alone.
 */
#include "core/DataManager.h"

#include <array>

#include "core/GameSettings.h"
#include "engine/scene/Random.h"
#include "platform/Haptics.h"
#include "platform/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/NotificationsHelper.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

struct Reminder {
    std::string_view titleKey;
    std::string_view bodyKey;
};

constexpr std::array kReminders{Reminder{"notification_title_destroy", "notification_body_play"},
                                Reminder{"notification_title_signs", "notification_body_fun"}};
constexpr int kReminderDelay = 24 * 60 * 60;  // seconds

}  // namespace

bool DataManager::musicOn() const {
    return Service<Preferences>().GetInt(Keys::musicMute) == 0;
}

void DataManager::SetMusicOn(bool on) {
    Service<Preferences>().SetInt(Keys::musicMute, !on);
    OnMusicMute.Raise(!on);
}

bool DataManager::soundOn() const {
    return Service<Preferences>().GetInt(Keys::soundMute) == 0;
}

void DataManager::SetSoundOn(bool on) {
    Service<Preferences>().SetInt(Keys::soundMute, !on);
    OnSoundMute.Raise(!on);
}

void DataManager::FullscreenAdStarted(AdsType type) {
    // Only the events are raised, so the player's own choice survives for FullscreenAdFinished to
    // read back.
    OnMusicMute.Raise(true);
    OnSoundMute.Raise(true);
    if (type == AdsType::Rewarded)
        AnalyticsManager::Instance()->LogQZGameEvent(AnalyticsKeys::rewarded_video_shown);
}

void DataManager::FullscreenAdFinished(AdsType) {
    // If the player had music off, this raises mute once more and it stays silent after the ad.
    OnMusicMute.Raise(!musicOn());
    OnSoundMute.Raise(!soundOn());
}

bool DataManager::vibroOn() const {
    return Service<Preferences>().GetInt(Keys::vibroDisable) == 0;
}

void DataManager::SetVibroOn(bool on) {
    Service<Preferences>().SetInt(Keys::vibroDisable, !on);
    // The switch goes first, or the feedback for turning it on would itself be silenced.
    Service<Haptics>().SetEnabled(on);
    if (on) Service<Haptics>().Play(HapticPreset::HeavyImpact);
}

bool DataManager::notificationsOn() const {
    return Service<Preferences>().GetInt(Keys::notificationsOn, 1) == 1;
}

void DataManager::SetNotificationsOn(bool on) {
    Service<Preferences>().SetInt(Keys::notificationsOn, on);
    RescheduleNotifications();
}

void DataManager::NotificationsStateChanged() {
    // Going through the setter also cancels or reschedules the reminder before listeners hear of
    // the change.
    SetNotificationsOn(NotificationsHelper::Instance()->notificationsEnabled());
    OnNotificationChanged.Raise();
}

void DataManager::RescheduleNotifications() {
    const Reminder& reminder = kReminders[Random::Range(0, static_cast<int>(kReminders.size()))];
    NotificationsHelper& notifications = *NotificationsHelper::Instance();
    // Comes before the switch is tested, so turning notifications off removes the pending
    // reminder, and scheduling again does not leave two.
    notifications.CancelAllNotifications();
    if (!notificationsOn()) return;
    notifications.ScheduleNotification(LocalizationService::Get(reminder.titleKey),
                                       LocalizationService::Get(reminder.bodyKey), kReminderDelay);
}

ColorScheme DataManager::activeColorScheme() const {
    const std::vector<ColorScheme>& themes = QZ::GameSettings::colorSchemes();
    // An index past the end of the list, which includes index 0 of an empty one, gives the
    // declared default colours.
    return _activeColorSchemeIndex < std::ssize(themes) ? themes[_activeColorSchemeIndex] : ColorScheme{};
}

void DataManager::UpdateActiveColorScheme() {
    const int count = static_cast<int>(QZ::GameSettings::colorSchemes().size());
    // With a single theme the loop below could never find another index and would not end.
    if (count < 2) return;

    // Draws are repeated until the index differs: with three themes and 1 active, only 0 or 2 ends
    // the loop.
    const int previous = _activeColorSchemeIndex;
    while (_activeColorSchemeIndex == previous) _activeColorSchemeIndex = Random::Range(0, count);
    OnActiveColorChanged.Raise(activeColorScheme());
}

}  // namespace brivolt
