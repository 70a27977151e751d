#pragma once

#include <string_view>

namespace brivolt {

/// Decides, once per installation, whether it may contact the assignment service. Those that began before
/// version 1.2.7 stay offline for good.
class VantroNetworkCohortInitializer {
public:
    /// A start-up hook: it must run before this launch stores its own version.
    static void Initialize();

    /// An empty version is a new installation.
    static bool ShouldEnableNetwork(std::string_view previousAppVersion);
};

}  // namespace brivolt
