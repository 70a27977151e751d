/*
 * Reads and writes the player's progress in Preferences through small helpers for counts, flags
 * and plain writes. Stored values are not mirrored in members, so a getter sees the latest write
 * at once. Some setters do more than store: a new level is reported to a leaderboard, and a new
 * score or play count may make a suggestion due.
 */
#include "core/DataManager.h"

#include <fmt/format.h>

#include "core/Counter.h"
#include "core/Log.h"
#include "core/RSettings.h"
#include "platform/Preferences.h"
#include "services/device/GameServicesHelper.h"
#include "services/device/GameServicesSettings.h"

namespace brivolt {
namespace {

// A negative stored value reads as zero, so callers can rely on a count that is never below it.
int StoredCount(std::string_view key) {
    return std::max(Service<Preferences>().GetInt(key), 0);
}

bool StoredFlag(std::string_view key) {
    return Service<Preferences>().GetInt(key) == 1;
}

// Flags pass through here too: a bool converts to 0 or 1, and StoredFlag takes only 1 as set.
void Store(std::string_view key, int value) {
    Service<Preferences>().SetInt(key, value);
}

}  // namespace

int DataManager::currentLevel() const {
    return StoredCount(Keys::currentLevel);
}

void DataManager::SetCurrentLevel(int level) {
    Store(Keys::currentLevel, level);
    const std::vector<GameServiceID>& leaderboards = GameServicesSettings::leaderboards();
    // Only the first leaderboard receives the level. The test is needed because front() on an
    // empty vector is undefined.
    if (!leaderboards.empty()) GameServicesHelper::Instance()->ReportScore(leaderboards.front().id(), level);
}

int DataManager::activeLevel() const {
    // Zero or less means that no active level is set, and the current level number stands in.
    return _activeLevel > 0 ? _activeLevel : currentLevelNumber();
}

int DataManager::currentScore() const {
    return StoredCount(Keys::currentScore);
}

void DataManager::SetCurrentScore(int score) {
    Store(Keys::currentScore, score);
    if (rateUsActivated()) return;
    const int rateUsAfter = RSettings::GetInt("dm.RateUsAfterLevel");
    // The score must equal the setting: with 6, a score of 6 sets the flag and a jump from 5 to 7
    // does not. Zero or less turns the suggestion off.
    if (rateUsAfter > 0 && rateUsAfter == score) SetSuggestRateUs(true);
}

int DataManager::prevScore() const {
    return StoredCount(Keys::prevScore);
}

void DataManager::SetPrevScore(int score) {
    Store(Keys::prevScore, score);
}

int DataManager::TutorialStage() const {
    // Unlike the counts, the stage is returned as stored, negative values included.
    return Service<Preferences>().GetInt(Keys::TutorialStage);
}

void DataManager::SetTutorialStage(int stage) {
    Store(Keys::TutorialStage, stage);
}

int DataManager::gemsCount() const {
    return StoredCount(Keys::gemsCount);
}

std::string DataManager::_appVersion() const {
    return Service<Preferences>().GetString(Keys::appVersion);
}

int DataManager::_runsCount() const {
    return StoredCount(Keys::runsCount);
}

int DataManager::_playsCount() const {
    return StoredCount(Keys::playsCount);
}

void DataManager::IncreasePlaysCount() {
    Store(Keys::playsCount, Successor(_playsCount()));
    ++_playsInSessionCount;
    // Must follow the stored increment, because CalculateOffers reads the count back and compares
    // it for equality.
    CalculateOffers();
}

void DataManager::CalculateOffers() {
    const int baitAfter = RSettings::GetInt("dm.FreeGemsBaitAfter");
    if (baitAfter > 0 && baitAfter == _playsCount()) SetSuggestBaitChest(true);
    Log::Info(fmt::format("[GameOffers] plays: {}, since launch: {}, suggestBaitChest: {}", _playsCount(),
                          _playsInSessionCount, suggestBaitChest()));
}

bool DataManager::suggestRateUs() const {
    return StoredFlag(Keys::suggestRateUs);
}

void DataManager::SetSuggestRateUs(bool due) {
    Store(Keys::suggestRateUs, due);
}

bool DataManager::rateUsActivated() const {
    return StoredFlag(Keys::rateUsActivated);
}

void DataManager::SetRateUsActivated(bool shown) {
    Store(Keys::rateUsActivated, shown);
}

bool DataManager::suggestBaitChest() const {
    return StoredFlag(Keys::suggestBaitChest);
}

void DataManager::SetSuggestBaitChest(bool due) {
    Store(Keys::suggestBaitChest, due);
}

}  // namespace brivolt
