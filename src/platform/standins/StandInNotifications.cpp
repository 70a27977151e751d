/*
 * Journals channels, scheduled notifications and cancellations, and numbers the notifications it
 * is sent.
 */
#include "platform/standins/StandInNotifications.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInNotifications::RegisterChannel(const Channel& channel) {
    Record("registerChannel", {{"id", channel.id},
                               {"title", channel.title},
                               {"description", channel.description},
                               {"importance", channel.importance == Importance::High ? "high" : "default"}});
}

int StandInNotifications::Send(const Notification& notification, std::string_view /*channelId*/) {
    // The journal gets the delay from now, in whole seconds: a fire time 60.6 seconds ahead gives
    // 61, and one in the past gives a negative number.
    const long long seconds = std::llround(notification.fireTime - _clock.UnixSeconds());
    Record("schedule", {{"title", notification.title}, {"body", notification.body}, {"seconds", seconds}});
    return ++_lastId;
}

void StandInNotifications::Cancel(int id) {
    Record("cancel", {{"id", id}});
}

}  // namespace brivolt
