/*
 * Schedules local notifications and remembers each one's id in the preferences, under a key made
 * from its channel. Initialize registers the channels and must run first, since the other methods
 * do nothing before it. Scheduling cancels the channel's earlier notification, sends the new one
 * and stores its id, and cancelling everything walks the registered channels through the same
 * helper.
 */
#include "services/device/NotificationsHelper.h"

#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/scene/Time.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"
#include "services/IsoTime.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

constexpr const char* kSmallIcon = "icon_0";

// With application id "app" and kind "channel", the channel "daily" gives "app.channel.daily", and
// the empty default channel gives "app.channel", with no trailing dot.
std::string Qualified(std::string_view kind, std::string_view channel) {
    return fmt::format("{}.{}{}{}", ApplicationId(), kind, channel.empty() ? "" : ".", channel);
}

std::string ChannelId(std::string_view channel) {
    return Qualified("channel", channel);
}

std::string PendingKey(std::string_view channel) {
    return Qualified("notification", channel);
}

// Shifts the time by the UTC offset before formatting, for the log lines only; the fire time
// itself stays unshifted.
std::string LocalTime(double unixSeconds) {
    return IsoTime(unixSeconds + Service<Clock>().UtcOffsetSeconds());
}

void CancelPending(std::string_view channel) {
    Preferences& preferences = Service<Preferences>();
    const std::string key = PendingKey(channel);
    if (!preferences.HasKey(key)) return;

    const int id = preferences.GetInt(key);
    Log::Black(fmt::format("Notifications: Cancel Notification for chanel:{}, id: {}", channel, id));
    Service<LocalNotifications>().Cancel(id);
    // Forgets the id once it is cancelled, so a later call finds no key and returns early.
    preferences.DeleteKey(key);
}

}  // namespace

void NotificationsHelper::Initialize(std::vector<Channel> channels) {
    // A second call is ignored, along with the channels it brings.
    if (std::exchange(_initialized, true)) return;
    Log::Black("Notifications: Initialize");

    if (channels.empty()) {
        channels.push_back({.id = "",
                            .title = LocalizationService::Get("notification_channel_default"),
                            .description = LocalizationService::Get("notification_channel_description")});
    }
    for (const Channel& channel : channels) {
        _channels.push_back(channel.id);
        Service<LocalNotifications>().RegisterChannel({ChannelId(channel.id), channel.title,
                                                       channel.description,
                                                       LocalNotifications::Importance::High});
    }
}

void NotificationsHelper::ScheduleNotification(std::string title, std::string body, std::int64_t seconds,
                                               std::string_view channel) {
    if (!_initialized || seconds <= 0) return;
    const double now = Time::Unix();
    Log::Black(fmt::format("Notifications: ScheduleNotification: {}, now: {}, fire after sec: {}", title,
                           LocalTime(now), seconds));
    // Must come before SetInt below, which overwrites the only record of the earlier id.
    CancelPending(channel);

    // An absolute time in Unix seconds: 60 seconds from 1000 gives 1060.
    const double fireTime = now + static_cast<double>(seconds);
    const int id = Service<LocalNotifications>().Send(
        {std::move(title), std::move(body), fireTime, kSmallIcon}, ChannelId(channel));
    Service<Preferences>().SetInt(PendingKey(channel), id);
    Log::Black(fmt::format("Notifications: Scheduled Notification for chanel:{}, id: {} at: {}", channel, id,
                           LocalTime(fireTime)));
}

void NotificationsHelper::CancelAllNotifications() {
    if (!_initialized) return;
    Log::Black("Notifications: CancelNotifications");
    for (const std::string& channel : _channels) CancelPending(channel);
}

}  // namespace brivolt
