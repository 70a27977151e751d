/*
 * Binds the ad settings to their field names and creates the loading overlay from the configured
 * template.
 */
#include "services/ads/AdsManagerSettings.h"

#include "engine/resources/AssetError.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsLoaderController.h"

namespace brivolt {

void AdUnitId::Describe(Fields& fields) {
    fields("ios", ios);
    fields("android", android);
}

void AdsManagerSettings::Describe(Fields& fields) {
    fields("adsLoaderTemplate", _adsLoaderTemplate);
    fields("preloadRewardedVideo", _preloadRewardedVideo);
    fields("rewardedFreeCoinsCooldown", _rewardedFreeCoinsCooldown);
    fields("sdkKey", _sdkKey);
    fields("unitIdRewarded", _unitIdRewarded);
}

AdsLoaderController& AdsManagerSettings::ShowAdsLoader() {
    const Template* overlay = Instance()._adsLoaderTemplate;
    // The template is null unless the settings supply it, so a missing one is reported by name
    // here instead of being dereferenced.
    if (!overlay) throw AssetError("settings/AdsManagerSettings: adsLoaderTemplate is not set");
    // Each call makes another overlay. The caller has to keep hold of it and close it.
    return Scene::Instantiate(*overlay).GetComponent<AdsLoaderController>();
}

}  // namespace brivolt
