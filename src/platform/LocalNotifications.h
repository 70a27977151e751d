#pragma once

#include <string>
#include <string_view>

namespace brivolt {

class LocalNotifications {
public:
    enum class Importance { Default, High };

    struct Channel {
        std::string id;
        std::string title;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string body;
        double fireTime = 0;  // by the device's wall clock, in seconds since 1970 UTC
        std::string smallIcon;
    };

    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;

    /// Returns the id to cancel it by, in this run or a later one.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace brivolt
