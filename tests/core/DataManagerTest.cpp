/*
 * Exercises the player's saved state: gems, counters, opened weapons, colour theme and level.
 * Values are often written straight into the preferences first, so that the data manager has to
 * cope with what it finds there. The results are read from its getters, its change event, the
 * painted objects or the journal of platform calls.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "core/DataManager.h"
#include "core/GameSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Data.h"
#include "engine/scene/Fields.h"
#include "services/device/GameServicesHelper.h"
#include "services/device/GameServicesSettings.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using Keys = DataManager::Keys;

struct DataManagerTest : WorldTest {
    // Member initializers run before this body, so the DataManager instance already exists when
    // the remote settings are set up.
    DataManagerTest() { DataManager::InitRemoteSettings(); }

    DataManager& data = *DataManager::Instance();
};

TEST_F(DataManagerTest, TheWalletRefusesWhatItCannotCoverOrHold) {
    std::vector<int> shown;
    const Subscription listening =
        DataManager::OnGemsValueChanged.Subscribe([&](int total) { shown.push_back(total); });

    // With 3 gems, taking 5 would go below zero and adding INT_MAX would overflow, so both are
    // refused and the total stays 3. Adding 0 succeeds without notifying, hence only the totals 3
    // and 0 are heard.
    EXPECT_TRUE(data.IncreaseGemsCountBy(3, false));
    EXPECT_FALSE(data.IncreaseGemsCountBy(-5, true));
    EXPECT_FALSE(data.IncreaseGemsCountBy(INT_MAX, true));
    EXPECT_TRUE(data.IncreaseGemsCountBy(0, true));
    EXPECT_TRUE(data.IncreaseGemsCountBy(-3, true));
    EXPECT_THAT(shown, ElementsAre(3, 0));
}

TEST_F(DataManagerTest, DamagedCountersReadAsZeroAndNeverWrap) {
    for (const auto key : {Keys::currentLevel, Keys::currentScore, Keys::gemsCount})
        preferences.SetInt(key, -7);
    EXPECT_THAT((std::vector{data.currentLevel(), data.currentScore(), data.gemsCount()}),
                ElementsAre(0, 0, 0));

    preferences.SetInt(Keys::playsCount, INT_MAX);
    data.IncreasePlaysCount();
    // The count stays at the largest int, since one more would turn it negative.
    EXPECT_EQ(preferences.GetInt(Keys::playsCount), INT_MAX);
}

TEST_F(DataManagerTest, TheChestAndTheRatingFallDueOnce) {
    for (int play = 1; play <= 5; ++play) {
        data.IncreasePlaysCount();
        // The third play alone raises the suggestion. Clearing it on each round shows that plays
        // four and five do not bring it back.
        EXPECT_EQ(data.suggestBaitChest(), play == 3);
        data.SetSuggestBaitChest(false);
    }

    data.SetCurrentScore(6);
    EXPECT_TRUE(data.suggestRateUs());
    data.SetSuggestRateUs(false);
    data.SetRateUsActivated(true);
    // The same score that raised the suggestion before no longer does so once rating is activated.
    data.SetCurrentScore(6);
    EXPECT_FALSE(data.suggestRateUs());
}

TEST_F(DataManagerTest, UnlockingKeepsWhatCanBeReadAndAddsWhatEarlierLevelsIntroduce) {
    preferences.SetString(Keys::openedWeapons, "11,,x,3,11");
    data.AddOpenedWeapon(WeaponType::Bomb);
    // Bomb is already in the list, so the stored text stays as it is, gaps and duplicates
    // included.
    EXPECT_EQ(preferences.GetString(Keys::openedWeapons), "11,,x,3,11");

    data.SetCurrentLevel(1);
    data.ForceUnlockWeaponsForCurrentLevel();
    // This time the list is rewritten: the empty item, the x and the second 11 are dropped, the
    // first order is kept, and 1 and 2 go at the end.
    EXPECT_EQ(preferences.GetString(Keys::openedWeapons), "11,3,1,2");
}

TEST_F(DataManagerTest, TheThemeAlwaysChangesWhenThereIsAnotherAndPaintersFollowIt) {
    auto& themes = QZ::GameSettings::Instance()._colorSchemes;
    themes = {{.mainColor = {1, 0, 0}}};
    SceneObject& painted =
        Spawn("{SpriteRenderer: {}, ColorManager: {objectType: GameMain, darkenValueByHalf: true}}");
    // With a single theme the update has to settle for it; the painter halves its red from 1 to
    // 0.5.
    data.UpdateActiveColorScheme();
    EXPECT_EQ(painted.GetComponent<SpriteRenderer>().color(), (Color{0.5f, 0, 0}));

    themes.push_back({.mainColor = {0, 1, 0}});
    // With two themes, never repeating the active one means strict alternation, so the expected
    // colours are fixed.
    for (const Color expected : {Color{0, 0.5f, 0}, Color{0.5f, 0, 0}, Color{0, 0.5f, 0}}) {
        data.UpdateActiveColorScheme();
        EXPECT_EQ(painted.GetComponent<SpriteRenderer>().color(), expected);
    }

    themes.clear();
    data.UpdateActiveColorScheme();
    // Without themes, a default-made scheme stands in.
    EXPECT_EQ(data.activeColorScheme().mainColor, ColorScheme{}.mainColor);
}

TEST_F(DataManagerTest, WithoutALeaderboardTheLevelIsStillSavedButNotPosted) {
    // Reads an empty list over the shared settings, which the next line confirms before the
    // services start.
    Fields().Of(GameServicesSettings::Instance()).Read(Document("test", R"({"leaderboards": []})").Root());
    ASSERT_TRUE(GameServicesSettings::leaderboards().empty());
    GameServicesHelper::Instance()->Initialize();
    Step(5);
    data.SetCurrentLevel(12);
    EXPECT_EQ(data.currentLevel(), 12);
    EXPECT_THAT(journal.Read().Calls("gameServices", "reportScore"), testing::IsEmpty());
}

}  // namespace
}  // namespace brivolt
