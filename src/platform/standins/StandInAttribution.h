/*
 * Declares an attribution service that keeps no state of its own: its calls go through StandIn's
 * Record to the journal, under "attribution".
 */
#pragma once

#include "platform/AttributionSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInAttribution final : public AttributionSdk, private StandIn {
public:
    explicit StandInAttribution(const Context& context) : StandIn(context, "attribution") {}

    void Start(std::string_view appToken, Environment environment) override;
    void TrackEvent(const CustomEvent& event) override;
    void TrackAdRevenue(const AdRevenue& record) override;
};

}  // namespace brivolt
