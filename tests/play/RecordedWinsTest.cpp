// Replays, for every level, one win that the searching autoplayer recorded: a level that can no longer be won
// by the same throws, with nothing bought, fails here. After a change to the weapons or the levels, record
// them again with `build/brivolt-autoplay --first 1 --last 60 --seeds 1 --record tests/play/wins`.

#include <gmock/gmock.h>

#include "autoplay/Attempt.h"

namespace brivolt {
namespace {

const std::filesystem::path kWins = BRIVOLT_RECORDED_WINS;

TEST(RecordedWins, EveryLevelHasOne) {
    const std::vector<std::string> names = autoplay::LevelNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(kWins / (name + ".txt"))) << name;
}

class RecordedWin : public testing::TestWithParam<int> {};

TEST_P(RecordedWin, WinsTheLevelAgainWithNothingBought) {
    const std::vector<std::string> names = autoplay::LevelNames();
    const int index = GetParam();
    if (index >= std::ssize(names)) GTEST_SKIP() << "there are fewer levels";
    const autoplay::Recording recording = autoplay::Recording::Load(kWins / (names[index] + ".txt"));

    autoplay::Attempt attempt(index, recording.seed);
    autoplay::Outcome outcome = attempt.Now();
    for (const autoplay::Throw& shot : recording.throws) {
        ASSERT_FALSE(outcome.over) << "the level ended before the last throw";
        outcome = attempt.Make(shot);
    }
    EXPECT_TRUE(outcome.won) << outcome.litLamps << " lamps are still lit";
}

// One test for each level, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Level, RecordedWin, testing::Range(0, 60),
                         [](const auto& level) { return std::to_string(level.param + 1); });

}  // namespace
}  // namespace brivolt
