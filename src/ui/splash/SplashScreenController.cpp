/*
 * Runs the logo through two scenes as coroutines. With startScene set, it notes the time, fades in
 * and loads the game scene. The instance there starts opaque, tops up the logo's time to the
 * minimum, fades out and then brings up the services that depend on consent. The two instances
 * share nothing but the timestamp in Statics, which therefore has to outlive the scene change.
 */
#include "ui/splash/SplashScreenController.h"

#include <limits>

#include "core/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "game/screenfit/ScreenFit.h"
#include "services/ads/AdsManager.h"
#include "services/device/SocialSdkStarter.h"

namespace brivolt {
namespace {

constexpr int kGameScene = 1;
constexpr float kHalfWidth = 6.21f;

struct Statics {
    // With no fade-in recorded, the logo counts as shown for an immense time, so StartUp does not
    // wait.
    double globalTimestamp = std::numeric_limits<double>::lowest();
};

}  // namespace

void SplashScreenController::Describe(Fields& fields) {
    fields("startScene", startScene);
    fields("contentElements", contentElements);
    fields("socialSdkStarter", _socialSdkStarter);
}

void SplashScreenController::OnCreate() {
    FitToNarrowScreen();
    SetOpacity(startScene ? 0 : 1);
}

void SplashScreenController::Start() {
    StartRoutine(startScene ? FadeInAndLoadGame() : StartUp());
}

void SplashScreenController::FitToNarrowScreen() {
    Camera* camera = Camera::Main();
    if (!camera || camera->aspect() >= kReferenceAspect) return;
    // The orthographic size is half the visible height, so dividing by the aspect keeps 6.21 units
    // in view on either side: at an aspect of 0.5 it becomes 12.42.
    camera->SetOrthographicSize(kHalfWidth / camera->aspect());

    Canvas& canvas = Object().GetComponent<Canvas>();
    const float width = canvas.referenceResolution().x;
    canvas.SetReferenceResolution({width, width / camera->aspect()});
}

void SplashScreenController::SetOpacity(float opacity) {
    for (const auto& image : contentElements) image->SetColor(kWhite.WithAlpha(opacity));
}

Routine SplashScreenController::FadeInAndLoadGame() {
    PerWorld<Statics>().globalTimestamp = Time::Unix();
    for (float timer = 0; timer < ANIMATION_TIME; timer += DELTA_TIME) {
        SetOpacity(timer / ANIMATION_TIME);
        co_await Seconds(DELTA_TIME);
    }
    // The loop's last step stays short of full opacity.
    SetOpacity(1);
    Scene::Load(kGameScene);
}

Routine SplashScreenController::StartUp() {
    co_await NextFrame();
    DataManager::Instance()->InitializeAudioGameServicesNotifications();

    // A wall clock that was set back meanwhile must not hold the logo up for longer.
    const double shown = std::max(Time::Unix() - PerWorld<Statics>().globalTimestamp, 0.0);
    // A logo already shown for 0.5 seconds stays 1.5 more.
    if (shown < LOGO_MIN_TIME) co_await Seconds(LOGO_MIN_TIME - static_cast<float>(shown));
    co_await FadeOut();
    co_await NextFrame();

    // The steps below wait until the ads manager lets loading go on, which is polled once a frame.
    DataManager::Instance()->InitializeAdsServicesAndShowGDPR();
    while (!AdsManager::canContinueLoad()) co_await NextFrame();
    if (_socialSdkStarter) _socialSdkStarter->TryToInit();
    DataManager::Instance()->InitializeAfterGDPR();
    Close();
}

Routine SplashScreenController::FadeOut() {
    for (float timer = ANIMATION_TIME; timer > 0;) {
        co_await Seconds(DELTA_TIME);
        // The clamp makes the last opacity exactly 0 and ends the loop.
        timer = std::max(0.0f, timer - DELTA_TIME);
        SetOpacity(timer / ANIMATION_TIME);
    }
}

void SplashScreenController::Close() {
    OnFinished.Raise();
    Object().Destroy();
}

}  // namespace brivolt
