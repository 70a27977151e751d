/*
 * Writes attribution calls to the journal as JSON arguments and gives no answer to the caller.
 */
#include "platform/standins/StandInAttribution.h"

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInAttribution::Start(std::string_view /*appToken*/, Environment environment) {
    Record("start", {{"environment", environment == Environment::Sandbox ? "sandbox" : "production"}});
}

void StandInAttribution::TrackEvent(const CustomEvent& event) {
    auto parameters = nlohmann::ordered_json::object();
    // Parameters are keyed by name, so of two with the same name the later value stays. With none,
    // the journal still shows an empty object.
    for (const auto& [name, value] : event.callbackParameters) parameters[name] = value;
    Record("trackEvent",
           {{"revenue", event.revenue}, {"currency", event.currency}, {"parameters", parameters}});
}

void StandInAttribution::TrackAdRevenue(const AdRevenue& record) {
    nlohmann::ordered_json arguments{{"source", record.source},
                                     {"revenue", record.revenue},
                                     {"currency", record.currency},
                                     {"network", record.network},
                                     {"unit", record.unit}};
    // Left out altogether when there is no placement, so the journal tells a missing one from an
    // empty one.
    if (record.placement) arguments["placement"] = *record.placement;
    Record("trackAdRevenue", arguments);
}

}  // namespace brivolt
