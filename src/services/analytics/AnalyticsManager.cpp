/*
 * Delivers events to the analytics networks and holds back those that come too early. Before
 * Initialize, LogUAEvent collects them in delayedEvents; afterwards Dispatch routes each by its
 * network flags. Events for the primary network wait a second time, in _waitingForPrimary, until
 * its dependency check has ended. Initialize must therefore start that check before it releases
 * the delayed events. Ad revenue takes a path of its own, directly to the attribution SDK.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/AttributionSdk.h"
#include "platform/DeviceLog.h"
#include "platform/PrimaryAnalyticsSdk.h"
#include "platform/SecondaryAnalyticsSdk.h"
#include "platform/Strings.h"
#include "services/analytics/AnalyticsSettings.h"

namespace brivolt {
namespace {

#ifdef NDEBUG
// Builds with NDEBUG report as production, the others to the sandbox.
constexpr auto kAttributionEnvironment = AttributionSdk::Environment::Production;
#else
constexpr auto kAttributionEnvironment = AttributionSdk::Environment::Sandbox;
#endif

// The networks are bit flags: a set of 3 includes 1, as 3 | 1 is still 3, but a set of 2 does not,
// as 2 | 1 is 3.
bool Includes(AnalyticsNetwork set, AnalyticsNetwork destination) {
    return (set | destination) == set;
}

bool IsLevelEvent(std::string_view name) {
    return name == AnalyticsKeys::level_started || name == AnalyticsKeys::level_finished ||
           name == AnalyticsKeys::level_failed;
}

// Sends "42" as an integer, "2.5" as a floating-point number and other text as it stands. The
// integer is tried first, or whole numbers would go out as floating-point ones.
PrimaryAnalyticsSdk::Parameter TypedValue(const std::string& text) {
    if (const auto integer = ParseInteger<std::int32_t>(text)) return {"value", std::int64_t{*integer}};
    if (const auto number = ParseDouble(text)) return {"value", *number};
    return {"value", text};
}

}  // namespace

void AnalyticsManager::Initialize() {
    if (_isInitialized) return;
    Log::Green("[AnalyticsManager] Initialize");
    InitPrimaryAnalytics();
    InitAttributionAnalytics();
    // Set before the delayed events go out, so that an event logged meanwhile is dispatched and
    // not added to the list again.
    _isInitialized = true;
    for (const EventInfo& event : std::exchange(delayedEvents, {})) Dispatch(event);
}

void AnalyticsManager::InitPrimaryAnalytics() {
    // Set before the call, so that a callback that comes at once can clear it for good.
    _isCheckingDependencies = true;
    Service<PrimaryAnalyticsSdk>().CheckDependencies([self = Handle(this)](std::string_view status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsManager::OnDependenciesChecked(std::string_view status) {
    _isCheckingDependencies = false;
    // Taken out in either case: if the check has failed, the waiting events are dropped here.
    const std::vector<EventInfo> waiting = std::exchange(_waitingForPrimary, {});
    if (status != PrimaryAnalyticsSdk::kAvailable) {
        DeviceLog::Error(fmt::format("[AnalyticsManager] Could not resolve dependencies: {0}", status));
        return;
    }

    // Set before the waiting events are sent, so that newer events go straight to the SDK.
    _isPrimaryAnalyticsInitialized = true;
    Log::Black("[AnalyticsManager] Primary analytics initialized");
    // The callback captures the holder of the id, not the manager, and writes under the mutex that
    // LogFirstStart also takes.
    Service<PrimaryAnalyticsSdk>().FetchAppInstanceId([id = _primaryAnalyticsInstanceId](std::string text) {
        DeviceLog::Info("[AnalyticsManager] App instance id: " + text);
        const std::scoped_lock guard(id->mutex);
        id->text = std::move(text);
    });
    for (const EventInfo& event : waiting) SendToPrimary(event);
}

void AnalyticsManager::InitAttributionAnalytics() {
    Service<AttributionSdk>().Start(AnalyticsSettings::AttributionAndroidKey(), kAttributionEnvironment);
    Log::White("[AnalyticsManager] Attribution started");
}

void AnalyticsManager::LogUAEvent(AnalyticsNetwork network, std::string_view eventName,
                                  std::optional<Parameters> parameters, std::optional<std::string> value) {
    // The name is copied because the view may end before a delayed event is sent.
    EventInfo event{network, std::string(eventName), std::move(parameters), std::move(value)};
    if (_isInitialized) {
        Dispatch(event);
    } else {
        Log::Green("AnalyticsManager: Event delayed: " + event.eventName);
        delayedEvents.push_back(std::move(event));
    }
}

void AnalyticsManager::Dispatch(const EventInfo& event) {
    if (Log::kEnabled) Log::Green("AnalyticsManager: LogUAEvent: " + event.eventName);
    // There are three cases: sent once the network is ready, kept while the check runs, and
    // dropped after it has failed.
    if (Includes(event.network, AnalyticsNetwork::PrimaryAnalytics)) {
        if (_isPrimaryAnalyticsInitialized) SendToPrimary(event);
        if (_isCheckingDependencies) _waitingForPrimary.push_back(event);
    }
    if (Includes(event.network, AnalyticsNetwork::SecondaryAnalytics) && IsLevelEvent(event.eventName))
        SendToSecondary(event);
}

void AnalyticsManager::SendToPrimary(const EventInfo& event) {
    std::vector<PrimaryAnalyticsSdk::Parameter> parameters;
    // Named parameters win over a single value. With neither, the event goes out with an empty
    // list.
    if (event.parameters) {
        for (const auto& [name, value] : *event.parameters) parameters.push_back({name, value});
    } else if (event.value) {
        parameters.push_back(TypedValue(*event.value));
    }
    Service<PrimaryAnalyticsSdk>().LogEvent(event.eventName, parameters);
}

void AnalyticsManager::SendToSecondary(const EventInfo& event) {
    // Without parameters the report is the text "null", with an empty list it is "{}". The ordered
    // type keeps the parameters in the order they were added, and of two with the same name the
    // later value stays.
    nlohmann::ordered_json members;  // null without parameters
    if (event.parameters) {
        members = nlohmann::ordered_json::object();
        for (const auto& [name, value] : *event.parameters) members[name] = value;
    }
    // dump throws on text that is not valid UTF-8. The event is then logged as an error and not
    // reported.
    try {
        const std::string json = members.dump();
        Log::White(json);
        Service<SecondaryAnalyticsSdk>().ReportEvent(event.eventName, json);
    } catch (const nlohmann::json::exception& error) {
        Log::Red(fmt::format("Cant convert json data: {}", error.what()));
    }
}

// AdsManager calls this on the SDK's own thread, so it must stay clear of the manager's members
// and of the game's state. Zero or negative revenue is not reported.
void AnalyticsManager::LogAttributionAdRevenue(double revenue, const std::string& networkName,
                                               const std::string& adUnitId, const std::string& placement) {
    if (revenue <= 0) return;
    constexpr const char* kCurrency = "USD";
    AttributionSdk& sdk = Service<AttributionSdk>();

    // The event with its callback parameters needs a configured token. Without one it is skipped,
    // and the ad revenue below is still reported.
    if (const std::string& token = AnalyticsSettings::AttributionAdRevenueEventToken(); !token.empty()) {
        sdk.TrackEvent({.token = token,
                        .revenue = revenue,
                        .currency = kCurrency,
                        .callbackParameters = {{"event_name", AttributionAdRevenueEventName},
                                               {"ad_unit_id", adUnitId},
                                               {"network", networkName}}});
    }
    // An empty placement is passed on as absent and not as an empty name.
    sdk.TrackAdRevenue({.source = AttributionAdRevenueSource,
                        .revenue = revenue,
                        .currency = kCurrency,
                        .network = networkName,
                        .unit = adUnitId,
                        .placement = placement.empty() ? std::nullopt : std::optional(placement)});
}

}  // namespace brivolt
