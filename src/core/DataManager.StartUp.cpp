/*
 * Brings the game's services up through three entry points. One prepares sound, music, the game
 * cache and notifications, another sets the defaults of the remote settings and configures ads
 * from them, and the last, which takes effect once, starts analytics, subscribes to events and
 * updates the stored run data. The later helpers serve that last step.
 */
#include "core/DataManager.h"

#include <functional>

#include "audio/AudioSettings.h"
#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "core/Log.h"
#include "core/QZSecurePlayerPrefs.h"
#include "core/QZTimeManager.h"
#include "core/RSettings.h"
#include "game/pools/GameCache.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "remote_assignment/VantroMonetizationAssignmentResolver.h"
#include "remote_assignment/VantroSettingsPathResolver.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/GameServicesHelper.h"
#include "services/device/NotificationsHelper.h"
#include "services/device/QZNotifications.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

// The presence of this key marks the first start as done; its value is not looked at.
constexpr std::string_view kFirstStartDone = "first_start_done";

}  // namespace

void DataManager::InitializeAudioGameServicesNotifications() {
    Log::Info("DataManager: InitializeDataOnSplash");
    // Sound and music create their sources in these two calls. Until then the effect pool is empty
    // and requests for music are dropped.
    SoundController::Instance()->Initialize();
    MusicController::Instance()->Initialize();
    GameCache::Instance()->Initialize();
    GameServicesHelper::Instance()->Initialize();
    NotificationsHelper::Instance()->Initialize();
    RescheduleNotifications();
    AudioSettings::WarmSounds();
}

void DataManager::InitializeAdsServicesAndShowGDPR() {
    Log::Info("DataManager: InitServices");
    Log::Info("BuildType: " + RSettings::GetString(RSettings::BuildType));
    // Has to come before the ads setup, which reads two of the settings given defaults here.
    InitRemoteSettings();

    AdsManager& ads = *AdsManager::Instance();
    ads.InitializeAndLoadPopupAds(/*withPopupAds=*/false);
    ads.SetPreloadRewardedVideo(RSettings::GetBool("ads.PreloadRewardedVideo"));
    ads.SetRewardedFreeCoinsCooldown(RSettings::GetFloat("ads.RewardedFreeCoinsCooldown"));
}

void DataManager::InitRemoteSettings() {
    RSettings::SetDefault("dm.PassLevelsReward", 3);
    // A list in one string, from which BonusBulletsCost asks for an amount by bullet index. There
    // are twelve entries.
    RSettings::SetDefault("dm.BulletsCost", "5 5 5 5 5 5 5 5 5 5 5 5");
    RSettings::SetDefault("dm.FreeBulletsChance", 0.4f);
    RSettings::SetDefault("dm.SkipLevelCost", 5);
    // CalculateOffers compares this with the count of plays, so the default suggests the bait
    // chest at the third play.
    RSettings::SetDefault("dm.FreeGemsBaitAfter", 3);
    RSettings::SetDefault("dm.FreeGemsCount", 3);
    RSettings::SetDefault("dm.RateUsAfterLevel", 6);
    RSettings::SetDefault("dm.SubscriptionGems", 20);
    RSettings::SetDefault("dm.LinkPrivacy", "https://example.com/brivolt/privacy");
    RSettings::SetDefault("ads.PreloadRewardedVideo", AdsManagerSettings::preloadRewardedVideo());
    RSettings::SetDefault("ads.RewardedFreeCoinsCooldown", AdsManagerSettings::rewardedFreeCoinsCooldown());
}

void DataManager::InitializeAfterGDPR() {
    // A second pass would subscribe the handlers again, making each event act twice, and would
    // count another run.
    if (_initialized) return;
    AnalyticsManager::Instance()->Initialize();
    // Follows the start of analytics because the first start is logged through it.
    if (IsFirstStart()) RegisterFirstStart();
    _initialized = true;
    Log::Info("DataManager: Initialize");
    JoinEvents();

    Preferences& preferences = Service<Preferences>();
    if (_appVersion() != ApplicationVersion()) preferences.SetString(Keys::appVersion, ApplicationVersion());
    _activeColorSchemeIndex = 0;
    preferences.SetInt(Keys::runsCount, Successor(_runsCount()));
    QZNotifications::ResetAppIconBadge();
    QZTimeManager::Instance()->Initialize();
    VantroSettingsPathResolver::Instance()->InitializeNodes();
    VantroMonetizationAssignmentResolver::Initialize();
    // Requests the current level early, so that once the answer is in,
    // GetCurrentLevelAssignmentAsync can reply from the cache.
    FetchNextLevelAssignmentFromServer(/*forceCurrentLevel=*/true);
    InitDefaultOpenedWeapons();
}

void DataManager::JoinEvents() {
    const auto join = [this](auto& event, auto handler) {
        // Binds the member function to this object, so a handler receives the event's own
        // arguments.
        _joinedEvents.push_back(event.Subscribe(std::bind_front(handler, this)));
    };
    join(AdsManager::OnFullscreenAdStarted, &DataManager::FullscreenAdStarted);
    join(AdsManager::OnFullscreenAdFinish, &DataManager::FullscreenAdFinished);
    join(NotificationsHelper::OnNotificationsStateChanged, &DataManager::NotificationsStateChanged);
    // Reminder texts are looked up in the current language when they are scheduled, so a change of
    // language has to schedule them anew.
    join(LocalizationService::LocaleChanged, &DataManager::RescheduleNotifications);
}

bool DataManager::IsFirstStart() const {
    return !QZSecurePlayerPrefs::HasKey(kFirstStartDone);
}

void DataManager::RegisterFirstStart() {
    QZSecurePlayerPrefs::SetBool(kFirstStartDone, true);
    AnalyticsManager::Instance()->LogFirstStart();
}

}  // namespace brivolt
