/*
 * Acts out rewarded ads on a frame count: LoadRewarded leads to FinishLoading, and ShowRewarded to
 * BeginVideo and then FinishVideo. Each step is queued with answers() and looks at the listener
 * only when it runs. One ready flag serves all units, and the ads setting can silence or fail the
 * start, or fail the load or the showing.
 */
#include "platform/standins/StandInAds.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace brivolt {
namespace {

using enum Config::AdsMode;

constexpr int kStartFrames = 3;
constexpr int kLoadFrames = 30;
constexpr int kShowFrames = 6;
constexpr int kVideoFrames = StandInAds::kVideoSeconds * Answers::kFramesPerSecond;

}  // namespace

void StandInAds::SetListener(Listener* listener) {
    const std::scoped_lock guard(_listenerMutex);
    _listener = listener;
}

void StandInAds::Start(std::string_view /*sdkKey*/) {
    Record("start");
    // Silent gives no answer at all, whereas FailStart does answer, with success false.
    if (settings().ads == Silent) return;
    answers().After(kStartFrames, [this] {
        if (!_listener) return;
        _listener->AdsSdk_OnSdkInitializedEvent(
            {.success = settings().ads != FailStart, .consentDialogState = "DoesNotApply"});
    });
}

void StandInAds::DeclareConsentGiven() {
    Record("declareConsent");
}

void StandInAds::LoadRewarded(std::string_view unitId) {
    Record("loadRewarded", {{"unit", unitId}});
    // A load asked for while another is pending is journaled but starts nothing, so the one answer
    // names the first unit.
    if (std::exchange(_loading, true)) return;
    answers().After(kLoadFrames, [this, ad = Describe(unitId)] { FinishLoading(ad); });
}

void StandInAds::FinishLoading(const AdInfo& ad) {
    _loading = false;
    _ready = settings().ads != NoFill;
    if (!_listener) return;
    if (_ready) {
        _listener->AdsSdk_Rewarded_OnAdLoadedEvent(ad);
    } else {
        _listener->AdsSdk_Rewarded_OnAdLoadFailedEvent(ad.adUnitId, "no fill");
    }
}

void StandInAds::ShowRewarded(std::string_view unitId) {
    Record("showRewarded", {{"unit", unitId}});
    // The ad is used up at the call, before the frames pass, so a second showing needs a new load.
    // FailShow uses it up too.
    const bool plays = std::exchange(_ready, false) && settings().ads != FailShow;
    answers().After(kShowFrames, [this, plays, ad = Describe(unitId)] {
        // Another video may have begun since the call, so this is checked only now.
        if (plays && !_videoStartFrame) {
            BeginVideo(ad);
        } else if (_listener) {
            _listener->AdsSdk_Rewarded_OnAdDisplayFailedEvent(ad, "the video cannot be shown");
        }
    });
}

void StandInAds::BeginVideo(const AdInfo& ad) {
    _videoStartFrame = answers().frame();
    if (_listener) _listener->AdsSdk_Rewarded_OnAdDisplayedEvent(ad);
    // The worker holds the lock throughout the callback, so SetListener waits for it and must not
    // be called from inside it.
    answers().FromWorker([this, ad] {
        const std::scoped_lock guard(_listenerMutex);
        if (_listener) _listener->OnAdRevenuePaidEventRewarded(ad);
    });
    answers().After(kVideoFrames, [this, ad] { FinishVideo(ad); });
}

void StandInAds::FinishVideo(const AdInfo& ad) {
    // Cleared before the callbacks, so that videoProgress is already empty when they run. The
    // listener is checked again before the second, as the first may remove it.
    _videoStartFrame.reset();
    if (_listener) _listener->AdsSdk_Rewarded_OnAdReceivedRewardEvent(ad, {.label = "reward", .amount = 1});
    if (_listener) _listener->AdsSdk_Rewarded_OnAdHiddenEvent(ad);
}

std::optional<float> StandInAds::videoProgress() const {
    if (!_videoStartFrame) return std::nullopt;
    // Halfway through kVideoFrames this gives 0.5.
    return static_cast<float>(answers().frame() - *_videoStartFrame) / kVideoFrames;
}

AdsSdk::AdInfo StandInAds::Describe(std::string_view unitId) const {
    return {
        .adUnitId = std::string(unitId), .networkName = "placeholder", .placement = "", .revenue = revenue};
}

}  // namespace brivolt
