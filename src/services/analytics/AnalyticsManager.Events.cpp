/*
 * Turns what happens in the game into named events with text parameters and hands them to
 * LogUAEvent, which sends or delays them. Sessions, the first start and the level events with a
 * number go to the primary network, the QZ events to the secondary one. LogPrimaryLevelEvent takes
 * the level from its caller, while LogQZLevelEvent reads the active level from DataManager.
 * Pausing and resuming drive the sessions, which share the id and the running time.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/DataManager.h"
#include "engine/scene/Time.h"
#include "services/IsoTime.h"

namespace brivolt {
namespace {

using Parameters = AnalyticsManager::Parameters;
using std::to_string;

constexpr AnalyticsNetwork kPrimary = AnalyticsNetwork::PrimaryAnalytics;

// The suffix keeps two tables apart within one event: a weapon present in both gives one name
// ending in "_used" and one ending in "_leftover".
void AddShots(Parameters& parameters, const Loadout& table, std::string_view suffix) {
    for (const auto& [weapon, shots] : table)
        parameters.emplace_back(std::string(NameOf(weapon)).append(suffix), to_string(shots));
}

}  // namespace

// The first session starts with the manager: no resume is coming for it.
void AnalyticsManager::OnCreate() {
    OnPause(false);
}

// A session ends under the id after the one it started with. The reports that are built on these events
// expect that.
void AnalyticsManager::OnPause(bool paused) {
    // If a session starts as 4, it ends as 5, and the next one starts as 5 too. A length of 12.5
    // seconds is reported as 12, one of 13.5 as 14.
    if (paused) {
        // lrint rounds halves to even.
        LogUAEvent(kPrimary, "game_session_end",
                   Parameters{{"session_id", to_string(_session_id)},
                              {"session_length_sec", to_string(std::lrint(_timeSinceSessionStart))}});
    } else {
        // IsoTime writes UTC without a zone, so the "Z" is added here.
        LogUAEvent(
            kPrimary, "game_session_start",
            Parameters{{"session_id", to_string(_session_id)}, {"timestamp", IsoTime(Time::Unix()) + "Z"}});
        ++_session_id;
        _timeSinceSessionStart = 0;
    }
}

void AnalyticsManager::LogQZGameEvent(std::string_view eventName, std::optional<Parameters> parameters) {
    // Dispatch passes on to this network only the three names that IsLevelEvent accepts.
    LogUAEvent(AnalyticsNetwork::SecondaryAnalytics, eventName, std::move(parameters));
}

void AnalyticsManager::LogQZLevelEvent(std::string_view eventName, Parameters others) {
    // Placed in front, so that the level leads the parameters in the ordered JSON.
    others.emplace(others.begin(), AnalyticsKeys::parameter_key_level_id,
                   to_string(DataManager::Instance()->activeLevel()));
    LogQZGameEvent(eventName, std::move(others));
}

void AnalyticsManager::LogFirstStart() {
    std::string instanceId;
    {
        // The callback that fetches the id writes the text under the same mutex. The lock covers
        // just the copy and is released before the event is logged.
        const std::scoped_lock guard(_primaryAnalyticsInstanceId->mutex);
        instanceId = _primaryAnalyticsInstanceId->text;
    }
    LogUAEvent(kPrimary, "app_first_open", std::move(instanceId));
}

// The parameters are taken by value, so the level can be put in front of them without touching the
// caller's list.
void AnalyticsManager::LogPrimaryLevelEvent(std::string_view eventName, int levelNumber, Parameters others) {
    others.emplace(others.begin(), "level_number", to_string(levelNumber));
    LogUAEvent(kPrimary, eventName, std::move(others));
}

void AnalyticsManager::LogLevelStart(int levelNumber, const Loadout& weaponsNumber) {
    Parameters parameters;
    AddShots(parameters, weaponsNumber, "");
    LogPrimaryLevelEvent(AnalyticsKeys::level_started, levelNumber, std::move(parameters));
}

void AnalyticsManager::LogProjectileLaunched(int levelNumber, WeaponType weaponType) {
    LogPrimaryLevelEvent("projectile_launched", levelNumber,
                         {{"projectile_type", std::string(NameOf(weaponType))}});
}

// The total is sent as given and not compared with the table of used shots, so the caller has to
// keep the two in agreement.
void AnalyticsManager::LogLevelComplete(int levelNumber, int projectilesUsed, const Loadout& used,
                                        const Loadout& leftover) {
    Parameters parameters{{"projectiles_used_total", to_string(projectilesUsed)}};
    AddShots(parameters, used, "_used");
    AddShots(parameters, leftover, "_leftover");
    LogPrimaryLevelEvent("level_complete", levelNumber, std::move(parameters));
}

void AnalyticsManager::LogLevelFail(int levelNumber, int projectilesUsed, std::string_view reason) {
    LogPrimaryLevelEvent(
        "level_fail", levelNumber,
        {{"projectiles_used_total", to_string(projectilesUsed)}, {"fail_reason", std::string(reason)}});
}

void AnalyticsManager::LogCurrencySpent(int levelNumber, std::string_view currency, int amount) {
    LogPrimaryLevelEvent("currency_spent", levelNumber,
                         {{"item_id", std::string(currency)}, {"amount", to_string(amount)}});
}

void AnalyticsManager::LogRewardedOffer(int levelNumber, std::string_view rewardType) {
    LogPrimaryLevelEvent("ad_reward_offer", levelNumber, {{"reward_type", std::string(rewardType)}});
}

// AdsManager calls this when the SDK grants the reward, after the requester's action has run.
void AnalyticsManager::LogRewardedClaim(int levelNumber, std::string_view rewardType) {
    LogPrimaryLevelEvent("ad_reward_claim", levelNumber, {{"reward_type", std::string(rewardType)}});
}

// AdsManager calls this from its main-thread queue, not straight from the SDK's revenue event,
// because the level number comes from the state of the game.
void AnalyticsManager::LogRewardedShown(int levelNumber, std::string_view rewardType,
                                        std::string_view adNetwork, double revenue) {
    // fmt::to_string keeps a tiny amount such as 0.0000004, which std::to_string would turn into
    // 0.000000.
    LogPrimaryLevelEvent("ad_reward_shown", levelNumber,
                         {{"ad_network", std::string(adNetwork)},
                          {"reward_type", std::string(rewardType)},
                          {"ecpm_usd", fmt::to_string(revenue)}});
}

}  // namespace brivolt
