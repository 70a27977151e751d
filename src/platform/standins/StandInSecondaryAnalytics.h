/*
 * Declares a second analytics service without state or answers: what it is told goes to the
 * journal, under "analytics.secondary".
 */
#pragma once

#include "platform/SecondaryAnalyticsSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInSecondaryAnalytics final : public SecondaryAnalyticsSdk, private StandIn {
public:
    explicit StandInSecondaryAnalytics(const Context& context) : StandIn(context, "analytics.secondary") {}

    void Activate(std::string_view key, bool firstActivationIsUpdate) override;
    void ReportEvent(std::string_view name, std::string_view json) override;
};

}  // namespace brivolt
