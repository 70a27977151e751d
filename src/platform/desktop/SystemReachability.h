#pragma once

#include "platform/Reachability.h"

struct ifaddrs;

namespace brivolt {

/// Looks for a running network interface with an address that leads beyond this machine.
class SystemReachability final : public Reachability {
public:
    bool IsInternetReachable() const override;

    /// One entry of the system's list of interface addresses.
    static bool LeadsOutside(const ifaddrs& entry);
};

}  // namespace brivolt
