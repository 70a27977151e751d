#include "app/Components.h"
#include "app/standins/AlertView.h"
#include "app/standins/LeaderboardView.h"
#include "app/standins/VideoView.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/ads/AdsLoaderController.h"
#include "services/device/SocialSdkStarter.h"

namespace brivolt {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AdsLoaderController>();
    registry.Add<SocialSdkStarter>();
    // Screens creates these three views from templates and then looks them up by type. Their base,
    // DialogView, is abstract and is not registered.
    registry.Add<AlertView>();
    registry.Add<LeaderboardView>();
    registry.Add<VideoView>();
}

}  // namespace brivolt
