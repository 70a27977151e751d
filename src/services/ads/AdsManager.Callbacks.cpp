/*
 * Turns the events of the ads SDK into steps of the pending request and of the loading in the
 * background. The start-up answer opens the gate and, on success, begins the first preload. A
 * loaded video is shown at once if a request is waiting for it; hiding it or failing ends the
 * request, and with preloading on the next load follows. The pending state is the overlay handle
 * that AdsManager.cpp sets and clears.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/DataManager.h"
#include "core/Log.h"
#include "engine/scene/Time.h"
#include "services/ads/AdsManagerSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace brivolt {
namespace {

/// Retries come after 2, 4, ... and at most 64 seconds.
constexpr int kMaxRetryExponent = 6;

}  // namespace

void AdsManager::AdsSdk_OnSdkInitializedEvent(const AdsSdk::Status& status) {
    Log::Info(fmt::format("[AdsManager] SDK started: {}, consent set: {}, given: {}, dialog: {}",
                          status.success, status.consentSet, status.consentGiven, status.consentDialogState));
    // An answer that comes after the timeout still counts: the gate is already open, and success
    // makes requests possible from then on.
    _initializationTimeout.Kill();
    OpenStartUpGate();
    // After a failure start-up goes on, but _isInitialized stays false and AdmitRequest turns
    // requests away.
    if (!status.success) return;

    _isInitialized = true;
    Service<AdsSdk>().DeclareConsentGiven();
    if (_preloadRewardedVideo) LoadRewardedVideo();
}

void AdsManager::AdsSdk_Rewarded_OnAdLoadedEvent(const AdsSdk::AdInfo&) {
    _loadRewardedVideoRetryAttempt = 0;
    // Without a pending request this was a preload. It is left with the SDK until
    // ShowRewardedVideo finds it ready.
    if (!isFullScreenAdsShowing()) return;
    // Left running, the timeout would fail the request while the video plays.
    _loadTimeout.Kill();
    Service<AdsSdk>().ShowRewarded(AdsManagerSettings::unitIdRewarded());
}

void AdsManager::AdsSdk_Rewarded_OnAdLoadFailedEvent(std::string_view, std::string_view error) {
    Log::Warning(fmt::format("[AdsManager] Video not loaded: {}", error));
    // Does nothing for a failed preload, so the player gets no message about a video nobody asked
    // for.
    FailRequest();
    if (!_preloadRewardedVideo) return;

    // The attempt is raised before use: the first failure waits 1 << 1 = 2 seconds, the third 8,
    // the sixth and later ones 64. A successful load starts the count again.
    const int delay = 1 << std::min(kMaxRetryExponent, ++_loadRewardedVideoRetryAttempt);
    Tween::After(Object(), static_cast<float>(delay), [this] { LoadRewardedVideo(); });
}

void AdsManager::AdsSdk_Rewarded_OnAdDisplayedEvent(const AdsSdk::AdInfo&) {
    if (isFullScreenAdsShowing()) _adsLoaderController->HideSpinner();
}

void AdsManager::AdsSdk_Rewarded_OnAdDisplayFailedEvent(const AdsSdk::AdInfo&, std::string_view error) {
    Log::Warning(fmt::format("[AdsManager] Video not shown: {}", error));
    FailRequest();
    if (_preloadRewardedVideo) LoadRewardedVideo();
}

void AdsManager::AdsSdk_Rewarded_OnAdClickedEvent(const AdsSdk::AdInfo&) {
    Log::Info("[AdsManager] Video clicked");
}

void AdsManager::AdsSdk_Rewarded_OnAdHiddenEvent(const AdsSdk::AdInfo&) {
    // The request has to end before the next load, or the loaded event would find it still pending
    // and show a second video.
    CloseVideoWithResults();
    if (_preloadRewardedVideo) LoadRewardedVideo();
}

// What the reward is worth is up to the requester, not to the SDK.
void AdsManager::AdsSdk_Rewarded_OnAdReceivedRewardEvent(const AdsSdk::AdInfo&, const AdsSdk::Reward&) {
    // The cooldown runs from the reward, so a video closed without one does not start it.
    if (_rewardType == RewardType::FreeGems) _rewardFreeCoinsEarningTime = Time::Real();
    // The action is taken out before it runs, so a repeated reward event cannot grant twice, and
    // an action that asks for another video does not have its new callback erased.
    if (const auto grant = std::exchange(_rewardReceivedCallback, nullptr)) grant();
    AnalyticsManager::Instance()->LogRewardedClaim(DataManager::Instance()->currentLevelNumber(),
                                                   NameOf(_rewardType));
}

// On the SDK's own thread, where no state of the game may be touched.
void AdsManager::OnAdRevenuePaidEventRewarded(const AdsSdk::AdInfo& ad) {
    AnalyticsManager::LogAttributionAdRevenue(ad.revenue, ad.networkName, ad.adUnitId, ad.placement);
    // The info is captured by copy because the task runs later, on the main thread. The manager
    // may be gone by then, hence the test inside.
    _mainThread.Enqueue([ad] {
        const AdsManager* manager = Instance();
        if (!manager) return;
        AnalyticsManager::Instance()->LogRewardedShown(DataManager::Instance()->currentLevelNumber(),
                                                       NameOf(manager->_rewardType), ad.networkName,
                                                       ad.revenue);
    });
}

}  // namespace brivolt
