/*
 * Runs a rewarded video request from admission to finish and starts the SDK behind it.
 * ShowRewardedVideo checks the request, puts up the overlay and either shows a ready video or
 * loads one under a time limit. The handle to the overlay doubles as the mark of a pending
 * request, so the ways to end one test it first and then meet in FinishRequest. The SDK's events
 * arrive in AdsManager.Callbacks.cpp and lead back to the same methods.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "services/ads/AdsManagerSettings.h"
#include "services/device/AlertMessenger.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {

void AdsManager::OnCreate() {
    _preloadRewardedVideo = AdsManagerSettings::preloadRewardedVideo();
    _rewardedFreeCoinsCooldown = AdsManagerSettings::rewardedFreeCoinsCooldown();
}

void AdsManager::OnPause(bool paused) {
    if (paused) Service<Preferences>().Flush();
}

void AdsManager::OnDestroyed() {
    Service<AdsSdk>().SetListener(nullptr);
}

// Asking does not create the manager. Until it exists, the answer is false.
bool AdsManager::canContinueLoad() {
    const AdsManager* manager = InstanceIfCreated();
    return manager && manager->_canContinueLoad;
}

void AdsManager::InitializeAndLoadPopupAds(bool /*withPopupAds*/) {
    // Calls during or after a successful start do nothing. Once a start has failed or timed out,
    // another call tries again.
    if (_isInitialized || _isInitializationInProgress) return;
    _isInitializationInProgress = true;
    _canContinueLoad = false;

    _closedManually = AdsLoaderController::OnClosedManually.Subscribe(
        [this](AdsType adsType) { AdsLoaderController_OnClosedManually(adsType); });
    // The listener is set before the start, so that the SDK's first answer has someone to go to.
    Service<AdsSdk>().SetListener(this);
    Service<AdsSdk>().Start(AdsManagerSettings::adsSdkKey());
    _initializationTimeout =
        Tween::After(Object(), kSdkInitializationTimeout, [this] { SdkInitializationTimeout(); });
}

void AdsManager::SdkInitializationTimeout() {
    // Only the gate opens here. Requests are still refused until the SDK reports success.
    if (!_isInitialized && _isInitializationInProgress) OpenStartUpGate();
}

void AdsManager::OpenStartUpGate() {
    _isInitializationInProgress = false;
    _canContinueLoad = true;
}

bool AdsManager::HasFreeCoinsCooldownPassed() const {
    // With a cooldown of 60 and a reward at 100, this is false at 130 and true from 160 on. The
    // initial earning time is so low that the first request passes.
    return Time::Real() - _rewardFreeCoinsEarningTime >= _rewardedFreeCoinsCooldown;
}

bool AdsManager::AdmitRequest(RewardType rewardType) const {
    // This refusal is silent, as a video is already on its way. The order of the tests below
    // decides which message the player sees: offline and without the SDK, it is the one about the
    // internet.
    if (isFullScreenAdsShowing()) return false;

    if (!Service<Reachability>().IsInternetReachable()) {
        AlertMessenger::DisplayNoInternetMessage();
        return false;
    }
    if (!_isInitialized) {
        AlertMessenger::DisplayUndefinedMessage();
        return false;
    }
    if (rewardType == RewardType::FreeGems && !HasFreeCoinsCooldownPassed()) {
        AlertMessenger::DisplayMessage(LocalizationService::Get("alert_oops"),
                                       LocalizationService::Get("alert_no_video"));
        return false;
    }
    return true;
}

bool AdsManager::ShowRewardedVideo(std::function<void()> onReward, RewardType rewardType) {
    if (!AdmitRequest(rewardType)) return false;

    _rewardType = rewardType;
    _rewardReceivedCallback = std::move(onReward);
    // From here on the request is pending. The overlay must be in place before the SDK is asked,
    // because a loaded video is shown only if the handle is set.
    _adsLoaderController = AdsManagerSettings::ShowAdsLoader();
    _adsLoaderController->SetAdsType(AdsType::Rewarded);
    OnFullscreenAdStarted.Raise(AdsType::Rewarded);

    if (Service<AdsSdk>().IsRewardedReady(AdsManagerSettings::unitIdRewarded())) {
        Service<AdsSdk>().ShowRewarded(AdsManagerSettings::unitIdRewarded());
    } else {
        LoadRewardedVideo();
        // If the time runs out, the request fails. A video that loads afterwards finds no request
        // and is kept for the next one.
        _loadTimeout = Tween::After(Object(), kLoadTimeout, [this] { LoadRewardedVideoTimeout(); });
    }
    return true;
}

void AdsManager::LoadRewardedVideo() {
    Service<AdsSdk>().LoadRewarded(AdsManagerSettings::unitIdRewarded());
}

void AdsManager::FailRequest() {
    // Tested here as well as in CloseVideoWithResults, because the message must not appear for a
    // failure in the background.
    if (!isFullScreenAdsShowing()) return;
    CloseVideoWithResults();
    AlertMessenger::DisplayUndefinedMessage();
}

void AdsManager::CloseVideoWithResults() {
    if (!isFullScreenAdsShowing()) return;
    _adsLoaderController->Close();
    FinishRequest(AdsType::Rewarded);
}

void AdsManager::AdsLoaderController_OnClosedManually(AdsType adsType) {
    // The overlay closes itself after raising the event, so only the bookkeeping is left to do.
    if (isFullScreenAdsShowing()) FinishRequest(adsType);
}

// The reward action stays: the SDK may still grant the reward after the overlay has gone.
void AdsManager::FinishRequest(AdsType adsType) {
    // Left running, it would fail the next request.
    _loadTimeout.Kill();
    // Cleared before the event, so that a listener may ask for the next video at once without
    // AdmitRequest taking this one for pending.
    _adsLoaderController = nullptr;
    OnFullscreenAdFinish.Raise(adsType);
}

}  // namespace brivolt
