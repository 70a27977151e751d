/*
 * Balances the game's wallet between one check and the next. `Check` gathers the events added to
 * the journal and the counters as they stand, works out what the wallet should have gained and
 * lost since the last call, and throws when a remainder is left. The first call only sets the
 * starting point. The journal offset and the gem counts by level carry over between calls, so one
 * ledger has to follow one game on one folder.
 */
#include "soak/Ledger.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/RSettings.h"
#include "engine/scene/PerWorld.h"
#include "platform/Preferences.h"
#include "soak/Fault.h"

namespace brivolt::soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kWinsPerReward = 10;
constexpr int kMostGemsInLevel = 16;
constexpr int kMostDaysOwed = 30;
constexpr int kDay = 24 * 60 * 60;

void ReadFrom(const fs::path& file, std::uintmax_t offset, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
}

}  // namespace

// Only a value of exactly 1 counts; for gem 3 of level 12 the key is the prefix followed by
// "12:3". Gems with an index of 16 or more are not looked at.
int GemsPickedUp(const Preferences& saved, int levelIndex) {
    int gems = 0;
    for (int gem = 0; gem < kMostGemsInLevel; ++gem)
        gems += saved.GetInt(fmt::format("{}{}:{}", DataManager::Keys::gemCollected, levelIndex, gem)) == 1;
    return gems;
}

Ledger::Ledger(fs::path dataFolder) : _folder(std::move(dataFolder)) {}

std::vector<std::string> Ledger::NewJournalLines() {
    const fs::path current = _folder / "journal.jsonl";
    std::error_code error;
    std::uintmax_t size = fs::file_size(current, error);
    if (error) size = 0;
    std::vector<std::string> lines;
    // With 5000 bytes read and a size of 300, the lines from byte 5000 of the old file come first,
    // then the new file from its start.
    if (size < _journalRead) {  // it was moved aside and begun anew
        ReadFrom(_folder / "journal.1.jsonl", _journalRead, lines);
        _journalRead = 0;
    }
    if (size > _journalRead) ReadFrom(current, _journalRead, lines);
    _journalRead = size;
    return lines;
}

Ledger::Events Ledger::ReadNewEvents() {
    Events events;
    for (const std::string& line : NewJournalLines()) {
        const json entry = json::parse(line, nullptr, false);
        if (!entry.is_object() || entry.value("service", "") != "analytics.primary") continue;
        const std::string name = entry.value("name", "");
        const json parameters = entry.value("parameters", json::object());
        if (name == "currency_spent" && parameters.value("item_id", "") == "gems")
            events.spent += std::stoi(parameters.value("amount", "0"));
        if (name == "ad_reward_claim" && parameters.value("reward_type", "") == "FreeGems")
            ++events.freeGemClaims;
        events.wins += name == "level_complete";
    }
    return events;
}

Ledger::Counters Ledger::Read(const Snapshot& now) {
    const DataManager& data = *DataManager::Instance();
    Counters counters{
        .gems = data.gemsCount(),
        .level = data.currentLevel(),
        .streak = data.currentScore(),
        .lastDailyReward = Service<Preferences>().GetInt(DataManager::Keys::lastDailyRewardDate)};
    // Counts are set by level, so a level listed twice is not added twice, and one no longer
    // listed keeps its last count in the total.
    for (const int level : {data.activeLevel() - 1, now.level - 1, now.level}) {
        if (level >= 0) _gemFlags[level] = GemsPickedUp(Service<Preferences>(), level);
    }
    for (const auto& [level, flags] : _gemFlags) counters.gemFlags += flags;
    return counters;
}

void Ledger::Check(const Snapshot& now) {
    const Events events = ReadNewEvents();
    const Counters after = Read(now);
    // Gives the state at the previous call: the chest may have paid and closed since then, so the
    // popup can be gone by now.
    const bool freeChestWasOnTop =
        std::exchange(_freeChestOnTop, !now.popups.empty() && now.popups.front() == "FreeGems");
    if (!std::exchange(_started, true)) {
        _before = after;
        return;
    }
    const Counters before = std::exchange(_before, after);

    const int freeGems = RSettings::GetAmount("dm.FreeGemsCount");
    int earned = after.gemFlags - before.gemFlags + events.freeGemClaims * freeGems;
    if (after.level > before.level && before.streak == kWinsPerReward - 1 && after.streak == 0)
        earned += RSettings::GetAmount("dm.PassLevelsReward");
    // A wallet going from 100 to 95 with 30 spent and 25 earned leaves 95 - 100 + 30 - 25 = 0.
    int unexplained = after.gems - before.gems + events.spent - earned;

    // The ones that may or may not have paid: the free chest is closed without a video too, and a daily
    // reward that is owed for too long moves its date on without paying for the days beyond the most.
    if (unexplained == freeGems && freeChestWasOnTop) unexplained = 0;
    const int perDay = RSettings::GetAmount("dm.SubscriptionGems");
    // With 10 gems a day, 40 left over pass as four days, while 45 do not. `perDay` is tested
    // before it is used as a divisor.
    if (unexplained > 0 && after.lastDailyReward > before.lastDailyReward && perDay > 0 &&
        unexplained % perDay == 0 && unexplained / perDay <= kMostDaysOwed &&
        unexplained / perDay <=
            (std::int64_t{after.lastDailyReward} - before.lastDailyReward) / kDay + kMostDaysOwed)
        unexplained = 0;
    if (unexplained != 0) {
        throw Fault(
            fmt::format("the wallet went from {} to {} gems, but {} were spent and {} earned{}", before.gems,
                        after.gems, events.spent, earned,
                        after.lastDailyReward != before.lastDailyReward ? " with a daily reward" : ""));
    }
    _spent += events.spent;
    _wins += events.wins;
    // Taken from the wallet, not from `earned`, so that gems of the free chest and daily rewards
    // accepted above count too.
    _earned += after.gems - before.gems + events.spent;
}

}  // namespace brivolt::soak
