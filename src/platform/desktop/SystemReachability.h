#pragma once

#include "platform/Reachability.h"

namespace brivolt {

/// Looks for a running network interface with an address that leads beyond this machine.
class SystemReachability final : public Reachability {
public:
    bool IsInternetReachable() const override;
};

}  // namespace brivolt
