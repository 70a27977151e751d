#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "drive/Snapshot.h"

namespace brivolt {
class Preferences;
}

namespace brivolt::soak {

/// The gems of a level, by its index, that have been picked up for good.
int GemsPickedUp(const Preferences& saved, int levelIndex);

/// Keeps the wallet's account from what the game reports, and throws a `Fault` when a change of the wallet
/// is not explained by it. Spending is reported in the journal ("currency_spent" events with their
/// amounts); earning is read from the game's own counters and events:
/// - a gem picked up in a level sets its flag (`GemCollected`), worth one gem;
/// - every tenth win in a row pays "dm.PassLevelsReward": the streak goes from nine back to none as the
///   level moves on;
/// - a daily reward moves the date of the last one on, and pays "dm.SubscriptionGems" for each day;
/// - a rewarded video for free gems ("ad_reward_claim" of "FreeGems"), or the free chest on top of the
///   screen, pays "dm.FreeGemsCount".
class Ledger {
public:
    explicit Ledger(std::filesystem::path dataFolder);

    /// After a frame, or several: everything that happened since the last call.
    void Check(const Snapshot& now);

    std::int64_t earned() const { return _earned; }
    std::int64_t spent() const { return _spent; }
    int wins() const { return _wins; }

private:
    struct Counters {
        int gems = 0;
        int level = 0;
        int streak = 0;
        int lastDailyReward = 0;
        int gemFlags = 0;  // of the levels around the one in play
    };

    struct Events {
        int spent = 0;
        int freeGemClaims = 0;
        int wins = 0;
    };

    Counters Read(const Snapshot& now);
    Events ReadNewEvents();
    std::vector<std::string> NewJournalLines();

    std::filesystem::path _folder;
    std::uintmax_t _journalRead = 0;  // bytes of the current journal file
    std::map<int, int> _gemFlags;     // by level index
    Counters _before;
    bool _started = false;
    bool _freeChestOnTop = false;
    std::int64_t _earned = 0;
    std::int64_t _spent = 0;
    int _wins = 0;
};

}  // namespace brivolt::soak
