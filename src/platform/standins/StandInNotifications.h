/*
 * Declares local notifications that need only a clock, to turn fire times into delays, and a
 * counter for ids.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

/// Records notifications and delivers none.
class StandInNotifications final : public LocalNotifications, private StandIn {
public:
    StandInNotifications(const Context& context, const Clock& clock)
        : StandIn(context, "notifications"), _clock(clock) {}

    void RegisterChannel(const Channel& channel) override;
    int Send(const Notification& notification, std::string_view channelId) override;
    void Cancel(int id) override;

private:
    // Held by reference, so the clock must outlive this object.
    const Clock& _clock;
    // Raised before use, so the first id is 1.
    int _lastId = 0;
};

}  // namespace brivolt
