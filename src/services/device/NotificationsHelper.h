#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/QZSingleton.h"

namespace brivolt {

/// Local notifications, at most one pending on each channel. Its id is kept in the preferences, so that the
/// next launch can cancel it. The default channel's id is empty.
class NotificationsHelper final : public QZSingleton<NotificationsHelper> {
public:
    struct Channel {
        std::string id;
        std::string title;
        std::string description;
    };

    /// Without channels, registers the default one.
    void Initialize(std::vector<Channel> channels = {});

    /// Replaces the channel's pending notification.
    void ScheduleNotification(std::string title, std::string body, std::int64_t seconds,
                              std::string_view channel = {});
    void CancelAllNotifications();

    // For systems that ask the player's permission. This one needs none: it is always given, nothing is
    // asked, and these events are never raised.
    static inline Event<> OnNotificationsStateChanged;
    static inline Event<> OnNotificationPopupOpened;
    static inline Event<> OnNotificationPopupClosed;
    bool notificationsEnabled() const { return true; }
    bool popupOpened() const { return _popupOpened; }
    void EnableNotifications() {}
    void RegisterForNotifications() {}

private:
    bool _initialized = false;
    bool _popupOpened = false;
    std::vector<std::string> _channels;
};

}  // namespace brivolt
