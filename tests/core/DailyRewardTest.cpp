/*
 * Sets the time of the last reward and checks how many days are owed and which time a claim
 * stores.
 */
#include "core/DataManager.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using DailyReward = WorldTest;

TEST_F(DailyReward, PaysWholeDaysUpToThirtyAndKeepsTheStartedDayCounting) {
    constexpr int kNow = 1'800'000'000;
    constexpr int kDay = 86400;
    // After 30 days and 23 hours, 30 days are paid and the 23 hours go on counting. After 31 days
    // the cap of 30 applies and the count restarts from now.
    constexpr struct {
        int lastReward, owed, afterClaim;
    } kCases[] = {
        {0, 1, kNow},
        {INT32_MIN, 1, kNow},
        {kNow - kDay + 1, 0, kNow - kDay + 1},
        {kNow - kDay, 1, kNow},
        {kNow - 31 * kDay + 3600, 30, kNow - kDay + 3600},
        {kNow - 31 * kDay, 30, kNow},
        {kNow + 2 * kDay + 5, -2, kNow + 2 * kDay + 5},
    };
    DataManager& data = *DataManager::Instance();
    for (const auto& [lastReward, owed, afterClaim] : kCases) {
        preferences.SetInt("zelt.dm.kslrd", lastReward);
        EXPECT_EQ(data.dailyRewardCount(), owed) << lastReward;
        if (owed > 0) data.ClaimDailyReward(owed);
        EXPECT_EQ(preferences.GetInt("zelt.dm.kslrd"), afterClaim) << lastReward;
    }
}

}  // namespace
}  // namespace brivolt
