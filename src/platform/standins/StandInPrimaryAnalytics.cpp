/*
 * Journals analytics calls, answering the dependency check through After and the instance id
 * through FromWorker.
 */
#include "platform/standins/StandInPrimaryAnalytics.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInPrimaryAnalytics::CheckDependencies(std::function<void(std::string_view)> done) {
    Record("checkDependencies");
    // The status is read when the answer is given, so a change made in the meantime counts.
    answers().After(2, [this, done = std::move(done)] { done(status); });
}

void StandInPrimaryAnalytics::FetchAppInstanceId(std::function<void(std::string)> fetched) {
    Record("fetchAppInstanceId");
    answers().FromWorker([fetched = std::move(fetched)] { fetched("local-instance"); });
}

void StandInPrimaryAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    auto values = nlohmann::ordered_json::object();
    // Visiting keeps a value's own type, so a number is journaled as a number. A repeated name
    // keeps its last value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    Record("logEvent", {{"name", name}, {"parameters", std::move(values)}});
}

}  // namespace brivolt
