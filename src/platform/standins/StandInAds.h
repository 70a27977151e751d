#pragma once

#include <mutex>
#include <optional>

#include "platform/AdsSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

/// Plays a placeholder in place of a video and then grants the reward, or fails as the configuration says.
class StandInAds final : public AdsSdk, private StandIn {
public:
    static constexpr int kVideoSeconds = 3;

    explicit StandInAds(const Context& context) : StandIn(context, "ads") {}

    void SetListener(Listener* listener) override;
    void Start(std::string_view sdkKey) override;
    void DeclareConsentGiven() override;
    bool IsRewardedReady(std::string_view) const override { return _ready; }
    void LoadRewarded(std::string_view unitId) override;
    void ShowRewarded(std::string_view unitId) override;

    /// From 0 to 1, while the placeholder is on the screen.
    std::optional<float> videoProgress() const;

    /// What one showing earns, in US dollars.
    double revenue = 0;

private:
    AdInfo Describe(std::string_view unitId) const;
    void FinishLoading(const AdInfo& ad);
    void BeginVideo(const AdInfo& ad);
    void FinishVideo(const AdInfo& ad);

    Listener* _listener = nullptr;
    std::mutex _listenerMutex;  // held by the worker that reports revenue, and to change the listener
    bool _loading = false;
    bool _ready = false;
    std::optional<long> _videoStartFrame;
};

}  // namespace brivolt
