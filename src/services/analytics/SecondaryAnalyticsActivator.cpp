/*
 * Starts the secondary analytics SDK with its key and a flag that is true on any launch but the
 * first.
 */
#include "services/analytics/SecondaryAnalyticsActivator.h"

#include "core/DataManager.h"
#include "platform/DeviceLog.h"
#include "platform/Preferences.h"
#include "platform/SecondaryAnalyticsSdk.h"
#include "services/analytics/AnalyticsSettings.h"

namespace brivolt {

void SecondaryAnalyticsActivator::Activate() {
    Service<SecondaryAnalyticsSdk>().Activate(AnalyticsSettings::SecondaryAnalyticsKey(), !IsFirstLaunch());
    DeviceLog::Info("[SecondaryAnalyticsActivator] Activated");
}

// An earlier launch is recognised by its stored version, so the answer changes once this launch
// stores one.
bool SecondaryAnalyticsActivator::IsFirstLaunch() {
    return !Service<Preferences>().HasKey(DataManager::Keys::appVersion);
}

}  // namespace brivolt
