/*
 * Works out the daily rewards owed from one stored time. Claiming moves that time on by whole
 * days, so with 2.5 days passed and 2 claimed, the half day still counts.
 */
#include "core/DataManager.h"

#include "core/QZTimeManager.h"
#include "platform/Preferences.h"

namespace brivolt {
namespace {

constexpr int64_t kDay = QZTimeManager::kSecondsPerDay;
constexpr int kMaxDaysOwed = 30;

}  // namespace

int DataManager::lastDailyRewardDate() const {
    return Service<Preferences>().GetInt(Keys::lastDailyRewardDate);
}

void DataManager::SetLastDailyRewardDate(int64_t unixTime) {
    Service<Preferences>().SetInt(Keys::lastDailyRewardDate, QZTimeManager::Saturate(unixTime));
}

int DataManager::dailyRewardCount() {
    const int64_t now = QZTimeManager::Instance()->CurrentUnixTime();
    // Without a stored time the clock starts a day back, so one reward is due at once.
    if (lastDailyRewardDate() <= 0) SetLastDailyRewardDate(now - kDay);

    const int64_t days = (now - lastDailyRewardDate()) / kDay;
    if (days <= kMaxDaysOwed) return static_cast<int>(days);
    // Drops the days beyond the limit for good.
    SetLastDailyRewardDate(now - kMaxDaysOwed * kDay);
    return kMaxDaysOwed;
}

void DataManager::ClaimDailyReward(int days) {
    SetLastDailyRewardDate(lastDailyRewardDate() + days * kDay);
}

}  // namespace brivolt
