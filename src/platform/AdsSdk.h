#pragma once

#include <string>
#include <string_view>

namespace brivolt {

/// The ads mediation service, as far as rewarded videos go. It never answers inside the call.
class AdsSdk {
public:
    struct Status {
        bool success = false;
        bool consentSet = false;
        bool consentGiven = false;
        std::string consentDialogState;
    };

    struct AdInfo {
        std::string adUnitId;
        std::string networkName;
        std::string placement;
        double revenue = 0;  // US dollars
    };

    struct Reward {
        std::string label;
        int amount = 0;
    };

    /// All on the main thread, except the revenue.
    class Listener {
    public:
        virtual void AdsSdk_OnSdkInitializedEvent(const Status& status) = 0;
        virtual void AdsSdk_Rewarded_OnAdLoadedEvent(const AdInfo& ad) = 0;
        virtual void AdsSdk_Rewarded_OnAdLoadFailedEvent(std::string_view unitId, std::string_view error) = 0;
        virtual void AdsSdk_Rewarded_OnAdDisplayedEvent(const AdInfo& ad) = 0;
        virtual void AdsSdk_Rewarded_OnAdDisplayFailedEvent(const AdInfo& ad, std::string_view error) = 0;
        virtual void AdsSdk_Rewarded_OnAdClickedEvent(const AdInfo& ad) = 0;
        virtual void AdsSdk_Rewarded_OnAdHiddenEvent(const AdInfo& ad) = 0;
        virtual void AdsSdk_Rewarded_OnAdReceivedRewardEvent(const AdInfo& ad, const Reward& reward) = 0;
        virtual void OnAdRevenuePaidEventRewarded(const AdInfo& ad) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdsSdk() = default;

    /// Once this returns, the previous listener hears nothing more, on any thread.
    virtual void SetListener(Listener* listener) = 0;

    virtual void Start(std::string_view sdkKey) = 0;
    virtual void DeclareConsentGiven() = 0;

    virtual bool IsRewardedReady(std::string_view unitId) const = 0;
    virtual void LoadRewarded(std::string_view unitId) = 0;
    virtual void ShowRewarded(std::string_view unitId) = 0;
};

}  // namespace brivolt
