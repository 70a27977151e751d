/*
 * Reports each activation to the social SDK, initializing it first where needed.
 */
#include "services/device/SocialSdkStarter.h"

#include "engine/scene/PerWorld.h"
#include "engine/scene/Scene.h"
#include "platform/DeviceLog.h"
#include "platform/SocialSdk.h"

namespace brivolt {
namespace {

void ReportActivation() {
    SocialSdk& sdk = Service<SocialSdk>();
    if (sdk.IsInitialized()) {
        sdk.ReportAppActivation();
    } else {
        // The report waits for initialization to finish. The callback holds a reference, so the
        // service must outlive it.
        sdk.Initialize([&sdk] { sdk.ReportAppActivation(); });
    }
}

}  // namespace

void SocialSdkStarter::OnCreate() {
    // Keeps the object through scene changes, so that OnPause still reaches it.
    Scene::KeepAcrossScenes(Object());
}

void SocialSdkStarter::TryToInit() {
    DeviceLog::Info("[SocialSdkStarter] TryToInit");
    ReportActivation();
}

void SocialSdkStarter::OnPause(bool paused) {
    if (!paused) ReportActivation();
}

}  // namespace brivolt
