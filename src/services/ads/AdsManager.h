#pragma once

#include <functional>
#include <limits>

#include "core/QZSingleton.h"
#include "engine/scene/MainThreadDispatcher.h"
#include "engine/tween/Tween.h"
#include "platform/AdsSdk.h"
#include "services/ads/AdsLoaderController.h"
#include "services/ads/AdsType.h"
#include "services/ads/RewardType.h"

namespace brivolt {

/// The one way to a rewarded video, which is the only kind of ad the game shows.
class AdsManager final : public QZSingleton<AdsManager>, private AdsSdk::Listener {
public:
    /// Always in pairs: however a request ends, it finishes exactly once.
    static inline Event<AdsType> OnFullscreenAdStarted;
    static inline Event<AdsType> OnFullscreenAdFinish;

    /// Start-up may go on: the SDK has answered, or has had its time.
    static bool canContinueLoad();

    /// Starts the SDK, for rewarded videos only whatever the argument.
    void InitializeAndLoadPopupAds(bool withPopupAds);
    void SetPreloadRewardedVideo(bool preload) { _preloadRewardedVideo = preload; }
    void SetRewardedFreeCoinsCooldown(float seconds) { _rewardedFreeCoinsCooldown = seconds; }

    /// False when no video could be started; the player has been told why, unless one is pending already.
    ///
    /// `onReward` runs at most once, and may do so after the overlay has closed and its requester is gone:
    /// it must capture handles, never `this`.
    bool ShowRewardedVideo(std::function<void()> onReward, RewardType rewardType = RewardType::Undefined);

    bool isRewardedVideoAvailable() const { return _isInitialized; }
    bool isRewardFreeCoinsAvailable() const { return _isInitialized && HasFreeCoinsCooldownPassed(); }

    /// A request is pending, from the call to the closing of its overlay.
    bool isFullScreenAdsShowing() const { return _adsLoaderController; }

private:
    static constexpr float kSdkInitializationTimeout = 3;
    static constexpr float kLoadTimeout = 5;

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;

    void SdkInitializationTimeout();
    void OpenStartUpGate();
    bool HasFreeCoinsCooldownPassed() const;
    bool AdmitRequest(RewardType rewardType) const;
    void LoadRewardedVideo();
    void LoadRewardedVideoTimeout() { FailRequest(); }

    // Each of these does nothing without a pending request.
    void FailRequest();
    void CloseVideoWithResults();
    void AdsLoaderController_OnClosedManually(AdsType adsType);

    void FinishRequest(AdsType adsType);

    // AdsManager.Callbacks.cpp
    void AdsSdk_OnSdkInitializedEvent(const AdsSdk::Status& status) override;
    void AdsSdk_Rewarded_OnAdLoadedEvent(const AdsSdk::AdInfo& ad) override;
    void AdsSdk_Rewarded_OnAdLoadFailedEvent(std::string_view unitId, std::string_view error) override;
    void AdsSdk_Rewarded_OnAdDisplayedEvent(const AdsSdk::AdInfo& ad) override;
    void AdsSdk_Rewarded_OnAdDisplayFailedEvent(const AdsSdk::AdInfo& ad, std::string_view error) override;
    void AdsSdk_Rewarded_OnAdClickedEvent(const AdsSdk::AdInfo& ad) override;
    void AdsSdk_Rewarded_OnAdHiddenEvent(const AdsSdk::AdInfo& ad) override;
    void AdsSdk_Rewarded_OnAdReceivedRewardEvent(const AdsSdk::AdInfo& ad,
                                                 const AdsSdk::Reward& reward) override;
    void OnAdRevenuePaidEventRewarded(const AdsSdk::AdInfo& ad) override;

    bool _canContinueLoad = false;
    RewardType _rewardType = RewardType::Undefined;  // of the latest request
    std::function<void()> _rewardReceivedCallback;
    bool _isInitializationInProgress = false;
    bool _isInitialized = false;
    int _loadRewardedVideoRetryAttempt = 0;
    bool _preloadRewardedVideo = true;
    float _rewardedFreeCoinsCooldown = 0;
    double _rewardFreeCoinsEarningTime = std::numeric_limits<float>::lowest();  // real time
    Handle<AdsLoaderController> _adsLoaderController;

    Tween _initializationTimeout;
    Tween _loadTimeout;
    Subscription _closedManually;
    const MainThreadDispatcher _mainThread = PerWorld<MainThreadDispatcher>();
};

}  // namespace brivolt
