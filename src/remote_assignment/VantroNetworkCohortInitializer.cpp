/*
 * Settles whether this installation may use the network and hands the answer to VantroPluginLudra
 * at each start. The decision is made from the stored app version when no answer exists yet, and
 * from then on the stored answer is read back.
 */
#include "remote_assignment/VantroNetworkCohortInitializer.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/DeviceLog.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "remote_assignment/VantroPluginLudra.h"

namespace brivolt {
namespace {

constexpr std::string_view kNetworkEnabledKey = "Brivolt_VantroNetworkEnabled_1_2_7";
constexpr std::string_view kLegacyAppVersionKey = "zelt.dm.kav";
constexpr int kVantroMigrationVersion[] = {1, 2, 7};

}  // namespace

void VantroNetworkCohortInitializer::Initialize() {
    Preferences& preferences = Service<Preferences>();
    // Once the key exists the version is not looked at again, so later updates cannot change the
    // answer.
    if (!preferences.HasKey(kNetworkEnabledKey)) {
        preferences.SetInt(kNetworkEnabledKey,
                           ShouldEnableNetwork(preferences.GetString(kLegacyAppVersionKey)));
        preferences.Flush();
    }
    const bool enabled = preferences.GetInt(kNetworkEnabledKey) == 1;
    QZ::VantroPluginLudra::SetNetworkEnabled(enabled);
    DeviceLog::Info(fmt::format("[VantroNetworkCohort] Network enabled: {}", enabled ? "True" : "False"));
}

bool VantroNetworkCohortInitializer::ShouldEnableNetwork(std::string_view previousAppVersion) {
    if (previousAppVersion.empty()) return true;
    std::vector<int> version;
    for (const std::string_view part : Split(previousAppVersion, '.')) {
        // A part that is not a number becomes -1, so the test below refuses it together with
        // negative ones.
        version.push_back(ParseInteger<int>(part).value_or(-1));
        if (version.back() < 0) return false;
    }
    // Parts compare as numbers, from the left: 1.2.7 and 1.10 pass, 1.2.6 does not, and neither
    // does 1.2, being a shorter beginning of 1.2.7. A lone 5 has too few parts.
    return version.size() >= 2 && version.size() <= 4 &&
           !std::ranges::lexicographical_compare(version, kVantroMigrationVersion);
}

}  // namespace brivolt
