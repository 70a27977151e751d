#pragma once

namespace brivolt {

/// The game's side of our notifications plug-in on the device.
class QZNotifications {
public:
    static bool ResetAppIconBadge();
};

}  // namespace brivolt
