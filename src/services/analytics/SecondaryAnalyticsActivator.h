#pragma once

namespace brivolt {

class SecondaryAnalyticsActivator {
public:
    /// A start-up hook: it must run before this launch stores the application's version.
    static void Activate();

private:
    static bool IsFirstLaunch();
};

}  // namespace brivolt
