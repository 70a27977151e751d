/*
 * Journals activations and events of the second analytics service.
 */
#include "platform/standins/StandInSecondaryAnalytics.h"

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInSecondaryAnalytics::Activate(std::string_view /*key*/, bool firstActivationIsUpdate) {
    Record("activate", {{"firstActivationIsUpdate", firstActivationIsUpdate}});
}

void StandInSecondaryAnalytics::ReportEvent(std::string_view name, std::string_view json) {
    // The event's JSON is stored as a string, not nested, so it need not parse.
    Record("reportEvent", {{"name", name}, {"json", json}});
}

}  // namespace brivolt
