#include "core/DataManager.h"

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

namespace brivolt {
namespace {

constexpr std::string_view kFirstStartDone = "first_start_done";

}  // namespace

void DataManager::InitializeAudioGameServicesNotifications() {
    Log::Info("DataManager: InitializeDataOnSplash");
    SoundController::Instance()->Initialize();
    MusicController::Instance()->Initialize();
    GameCache::Instance()->Initialize();
    AudioSettings::WarmSounds();
}

void DataManager::InitializeAdsServicesAndShowGDPR() {
    Log::Info("DataManager: InitServices");
    Log::Info("BuildType: " + RSettings::GetString(RSettings::BuildType));
    InitRemoteSettings();
}

void DataManager::InitRemoteSettings() {
    RSettings::SetDefault("dm.PassLevelsReward", 3);
    RSettings::SetDefault("dm.BulletsCost", "5 5 5 5 5 5 5 5 5 5 5 5");
    RSettings::SetDefault("dm.FreeBulletsChance", 0.4f);
    RSettings::SetDefault("dm.SkipLevelCost", 5);
    RSettings::SetDefault("dm.FreeGemsBaitAfter", 3);
    RSettings::SetDefault("dm.FreeGemsCount", 3);
    RSettings::SetDefault("dm.RateUsAfterLevel", 6);
    RSettings::SetDefault("dm.SubscriptionGems", 20);
    RSettings::SetDefault("dm.LinkPrivacy", "https://example.com/brivolt/privacy");
}

void DataManager::InitializeAfterGDPR() {
    if (_initialized) return;
    if (IsFirstStart()) RegisterFirstStart();
    _initialized = true;
    Log::Info("DataManager: Initialize");

    Preferences& preferences = Service<Preferences>();
    if (_appVersion() != ApplicationVersion()) preferences.SetString(Keys::appVersion, ApplicationVersion());
    _activeColorSchemeIndex = 0;
    preferences.SetInt(Keys::runsCount, Successor(_runsCount()));
    QZTimeManager::Instance()->Initialize();
    VantroSettingsPathResolver::Instance()->InitializeNodes();
    VantroMonetizationAssignmentResolver::Initialize();
    FetchNextLevelAssignmentFromServer(/*forceCurrentLevel=*/true);
    InitDefaultOpenedWeapons();
}

bool DataManager::IsFirstStart() const {
    return !QZSecurePlayerPrefs::HasKey(kFirstStartDone);
}

void DataManager::RegisterFirstStart() {
    QZSecurePlayerPrefs::SetBool(kFirstStartDone, true);
}

}  // namespace brivolt
