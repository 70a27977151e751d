#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/QZSingleton.h"
#include "services/analytics/AnalyticsKeys.h"
#include "weapons/Loadout.h"

namespace brivolt {

/// A set of destinations.
enum class AnalyticsNetwork {
    Undefined = 0,
    AttributionNetwork = 1,
    PrimaryAnalytics = 2,
    SecondaryAnalytics = 4
};

constexpr AnalyticsNetwork operator|(AnalyticsNetwork a, AnalyticsNetwork b) {
    return static_cast<AnalyticsNetwork>(static_cast<int>(a) | static_cast<int>(b));
}

/// Sends the game's events to the two analytics services, and ad revenue to the attribution service. None of
/// their failures reaches the player. Level numbers count from 1.
class AnalyticsManager final : public QZSingleton<AnalyticsManager> {
public:
    /// Names and values, in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Starts the services and sends what was logged until now.
    void Initialize();

    /// Every event passes through here. The value is sent only where there are no parameters.
    void LogUAEvent(AnalyticsNetwork network, std::string_view eventName,
                    std::optional<Parameters> parameters = std::nullopt,
                    std::optional<std::string> value = std::nullopt);
    void LogUAEvent(AnalyticsNetwork network, std::string_view eventName, std::string value) {
        LogUAEvent(network, eventName, std::nullopt, std::move(value));
    }

    // The game events of AnalyticsKeys, for the secondary destination: AnalyticsManager.Events.cpp
    void LogQZGameEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt);
    /// A game event about the level in play: "level_id" goes before the other parameters.
    void LogQZLevelEvent(std::string_view eventName, Parameters others = {});

    // The typed events, for the primary destination
    void LogFirstStart();
    void LogLevelStart(int levelNumber, const Loadout& weaponsNumber);
    void LogProjectileLaunched(int levelNumber, WeaponType weaponType);
    void LogLevelComplete(int levelNumber, int projectilesUsed, const Loadout& used, const Loadout& leftover);
    void LogLevelFail(int levelNumber, int projectilesUsed,
                      std::string_view reason = "Projectiles exhausted");
    void LogCurrencySpent(int levelNumber, std::string_view currency, int amount);
    void LogRewardedOffer(int levelNumber, std::string_view rewardType);
    void LogRewardedClaim(int levelNumber, std::string_view rewardType);
    void LogRewardedShown(int levelNumber, std::string_view rewardType, std::string_view adNetwork,
                          double revenue);

    /// Safe from any thread once Initialize has run.
    static void LogAttributionAdRevenue(double revenue, const std::string& networkName,
                                        const std::string& adUnitId, const std::string& placement);

private:
    static constexpr const char* AttributionAdRevenueSource = "ads_mediation_sdk";
    static constexpr const char* AttributionAdRevenueEventName = "adrevenue";

    struct EventInfo {
        AnalyticsNetwork network;
        std::string eventName;
        std::optional<Parameters> parameters;
        std::optional<std::string> value;
    };

    /// Written by a worker thread, which may outlive the manager.
    struct InstanceId {
        std::mutex mutex;
        std::string text;
    };

    void OnCreate() override;
    void OnPause(bool paused) override;
    void Update(float dt) override { _timeSinceSessionStart += dt; }

    void InitPrimaryAnalytics();
    void OnDependenciesChecked(std::string_view status);
    static void InitAttributionAnalytics();

    void Dispatch(const EventInfo& event);
    static void SendToPrimary(const EventInfo& event);
    static void SendToSecondary(const EventInfo& event);
    void LogPrimaryLevelEvent(std::string_view eventName, int levelNumber, Parameters others);

    bool _isInitialized = false;
    bool _isPrimaryAnalyticsInitialized = false;
    bool _isCheckingDependencies = false;
    std::vector<EventInfo> delayedEvents;       // logged before Initialize
    std::vector<EventInfo> _waitingForPrimary;  // dispatched during the dependency check
    std::shared_ptr<InstanceId> _primaryAnalyticsInstanceId = std::make_shared<InstanceId>();
    int _session_id = 0;
    float _timeSinceSessionStart = 0;
};

}  // namespace brivolt
