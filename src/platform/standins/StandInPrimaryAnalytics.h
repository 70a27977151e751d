/*
 * Declares the primary analytics service, whose dependency check answers with a public status that
 * can be set from outside; it is kAvailable unless changed.
 */
#pragma once

#include "platform/PrimaryAnalyticsSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInPrimaryAnalytics final : public PrimaryAnalyticsSdk, private StandIn {
public:
    // The name tells its journal entries from those of "analytics.secondary".
    explicit StandInPrimaryAnalytics(const Context& context) : StandIn(context, "analytics.primary") {}

    void CheckDependencies(std::function<void(std::string_view)> done) override;
    void FetchAppInstanceId(std::function<void(std::string)> fetched) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

    /// What the dependency check answers.
    std::string status{kAvailable};
};

}  // namespace brivolt
