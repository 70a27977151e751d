/*
 * Holds the configuration of the rewarded videos and gives static access to it through the
 * singleton instance. AdsManager copies the preload flag and the cooldown when it is created, and
 * reads the SDK key and the unit id when it needs them.
 */
#pragma once

#include <string>

#include "core/QZScriptableSingleton.h"

namespace brivolt {

// Declared only, as this header uses both types through pointers and references.
class AdsLoaderController;
class Template;

struct AdUnitId {
    std::string ios;
    std::string android;

    const std::string& value() const { return android; }
    void Describe(Fields& fields);
};

class AdsManagerSettings final : public QZScriptableSingleton<AdsManagerSettings> {
public:
    void Describe(Fields& fields);

    static bool preloadRewardedVideo() { return Instance()._preloadRewardedVideo; }
    static float rewardedFreeCoinsCooldown() { return Instance()._rewardedFreeCoinsCooldown; }
    static const std::string& adsSdkKey() { return Instance()._sdkKey; }
    static const std::string& unitIdRewarded() { return Instance()._unitIdRewarded.value(); }

    /// Puts a new loading overlay into the scene.
    static AdsLoaderController& ShowAdsLoader();

private:
    const Template* _adsLoaderTemplate = nullptr;
    bool _preloadRewardedVideo = true;
    // Zero means no wait between rewards.
    float _rewardedFreeCoinsCooldown = 0;  // seconds
    std::string _sdkKey;
    AdUnitId _unitIdRewarded;
};

}  // namespace brivolt
