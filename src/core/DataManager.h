#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColorScheme.h"
#include "core/Counter.h"
#include "core/QZSingleton.h"
#include "remote_assignment/VantroRecords.h"
#include "services/ads/AdsType.h"
#include "weapons/WeaponType.h"

namespace brivolt {

/// Everything the game keeps about the player. The saved values are read from and written to the
/// preferences at every access; nothing is cached.
class DataManager final : public QZSingleton<DataManager> {
public:
    struct Keys {
        static constexpr std::string_view appVersion = "zelt.dm.kav";
        static constexpr std::string_view runsCount = "zelt.dm.krc";
        static constexpr std::string_view playsCount = "zelt.dm.kpc";
        static constexpr std::string_view currentLevel = "zelt.dm.kcl";
        static constexpr std::string_view currentScore = "zelt.dm.kcs";
        static constexpr std::string_view prevScore = "zelt.dm.kpsc";
        static constexpr std::string_view musicMute = "zelt.dm.kmm";
        static constexpr std::string_view soundMute = "zelt.dm.ksm";
        static constexpr std::string_view vibroDisable = "zelt.dm.kvds";
        static constexpr std::string_view notificationsOn = "zelt.dm.kno";
        static constexpr std::string_view gemsCount = "zelt.dm.kgc";
        static constexpr std::string_view suggestRateUs = "zelt.dm.ksru";
        static constexpr std::string_view rateUsActivated = "zelt.dm.krua";
        static constexpr std::string_view suggestBaitChest = "zelt.dm.ksbc";
        static constexpr std::string_view gemCollected = "zelt.dm.kgcd";  // followed by the gem's id
        static constexpr std::string_view openedWeapons = "zelt.dm.koweap";
        static constexpr std::string_view lastDailyRewardDate = "zelt.dm.kslrd";
        static constexpr std::string_view TutorialStage = "TutorialStage";
    };

    /// The share of a weapon's range of shots that an offer holds.
    static constexpr float kFactorWeaponOffer = 0.25f;

    static inline Event<bool> OnMusicMute;
    static inline Event<bool> OnSoundMute;
    static inline Event<> OnNotificationChanged;
    static inline Event<int> OnGemsValueChanged;
    static inline Event<ColorScheme> OnActiveColorChanged;

    // Start-up, in the order in which the splash screen calls it: DataManager.StartUp.cpp
    void InitializeAudioGameServicesNotifications();
    void InitializeAdsServicesAndShowGDPR();
    void InitializeAfterGDPR();
    static void InitRemoteSettings();
    bool IsFirstStart() const;

    // Progress: DataManager.cpp
    /// The 0-based index of the level to play next.
    int currentLevel() const;
    void SetCurrentLevel(int level);
    /// The same level as players and analytics count it, from 1.
    int currentLevelNumber() const { return Successor(currentLevel()); }
    /// The 1-based number of the level in play. It still names that level once currentLevel has moved on.
    int activeLevel() const;
    void SetActiveLevel(int levelNumber) { _activeLevel = levelNumber; }
    /// The levels won in a row, and that count before the last loss.
    int currentScore() const;
    void SetCurrentScore(int score);
    int prevScore() const;
    void SetPrevScore(int score);
    int TutorialStage() const;
    void SetTutorialStage(int stage);

    // Offers
    void IncreasePlaysCount();
    bool suggestRateUs() const;
    void SetSuggestRateUs(bool due);
    bool rateUsActivated() const;
    void SetRateUsActivated(bool shown);
    bool suggestBaitChest() const;
    void SetSuggestBaitChest(bool due);

    // Wallet and weapons: DataManager.Belongings.cpp
    int gemsCount() const;
    /// The one way to add or spend gems. False, and nothing changes, when the wallet cannot cover or hold it.
    bool IncreaseGemsCountBy(int value, bool updateHud);
    void CollectGem(std::string_view gemId);
    bool GemCollected(std::string_view gemId) const;
    int BonusBulletsCost(int bulletIndex) const;
    std::vector<WeaponType> GetOpenedWeapons() const;
    bool IsWeaponOpened(WeaponType type) const;
    void AddOpenedWeapon(WeaponType type);
    /// Unlocks every weapon that a predefined level up to the current one names.
    void ForceUnlockWeaponsForCurrentLevel();

    // The daily reward, counted on network time: DataManager.DailyReward.cpp
    /// The whole days owed: one at the first check, at most thirty, and 0 or less behind a clock set back.
    int dailyRewardCount();
    void ClaimDailyReward(int days);

    // Each level's seed: DataManager.Assignments.cpp
    using AssignmentCallback = std::function<void(const std::optional<VantroNodeAssignment>&)>;
    /// Calls back inside the call, unless the service has to be asked. The callback is optional.
    void RequestLevelAssignmentAsync(int levelIndex, AssignmentCallback callback);
    void GetCurrentLevelAssignmentAsync(AssignmentCallback callback);
    /// Asks ahead of time, so that pressing play need not wait.
    void FetchNextLevelAssignmentFromServer(bool forceCurrentLevel);
    static VantroNodeOptions BuildLevelNodeOptions(int levelIndex);

    // Switches and the theme: DataManager.Switches.cpp
    bool musicOn() const;
    void SetMusicOn(bool on);
    bool soundOn() const;
    void SetSoundOn(bool on);
    bool vibroOn() const;
    void SetVibroOn(bool on);
    bool notificationsOn() const;
    void SetNotificationsOn(bool on);
    /// Cancels the reminder and, while notifications are on, sets a new one for a day from now.
    void RescheduleNotifications();
    ColorScheme activeColorScheme() const;
    /// Picks another theme at random.
    void UpdateActiveColorScheme();

    // What the game controller, the HUD and the popups share about the level in play. Not saved.
    bool isHardLevel = false;
    WeaponType hardLevelWeaponType = WeaponType::Ball;
    bool levelSkipped = false;
    bool levelNotContinued = false;

private:
    static constexpr std::string_view kVantroLevelNodePrefix = "level_";

    void OnDestroyed() override { _joinedEvents.clear(); }

    void JoinEvents();
    void FullscreenAdStarted(AdsType type);
    void FullscreenAdFinished(AdsType type);
    void NotificationsStateChanged();
    void RegisterFirstStart();
    void InitDefaultOpenedWeapons() { ForceUnlockWeaponsForCurrentLevel(); }
    void CalculateOffers();
    int lastDailyRewardDate() const;
    void SetLastDailyRewardDate(int64_t unixTime);
    void CompleteLevelAssignment(int levelIndex, const std::optional<VantroNodeAssignment>& assignment);

    std::string _appVersion() const;
    int _runsCount() const;
    int _playsCount() const;

    bool _initialized = false;
    std::vector<Subscription> _joinedEvents;
    int _activeColorSchemeIndex = 0;
    int _activeLevel = 0;
    int _playsInSessionCount = 0;
    std::map<int, VantroNodeAssignment> _cachedAssignments;
    std::map<int, std::vector<AssignmentCallback>>
        _pendingAssignmentCallbacks;  // while a request is in flight
};

}  // namespace brivolt
