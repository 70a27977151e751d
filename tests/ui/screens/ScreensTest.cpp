/*
 * Plays the whole game through its screens: start, level, win and loss, in several languages. The
 * helpers bring the game to a screen and read its widgets by path, and the tests compare what is
 * shown with the data behind it. Many checks come in pairs, one as the screen has just been reset
 * and one after its animation. A win or loss is forced through the game controller instead of
 * being played.
 */
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "support/Game.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// The path must exist, since the result is dereferenced without a check; wait for a screen before
// reading from it.
SceneObject& Widget(std::string_view path) {
    return *Scene::Root().Find(path);
}

float FillOf(std::string_view bar) {
    return Widget(bar).Find("Fill")->GetComponent<Image>().fillAmount();
}

// Empty while the marker itself is switched off, which tells a hidden marker from one standing at
// 0.
std::optional<float> MarkerOf(std::string_view screen) {
    const SceneObject& marker = *Widget(screen).Find("Marker");
    return marker.IsActive() ? std::optional(marker.Rectangle()->AnchoredPosition().x) : std::nullopt;
}

const std::string& Counter() {
    return Widget("BtnShop/Value").GetComponent<Text>().text();
}

/// Stops when the screen has been reset, before anything on it moves.
void AwaitScreen(Game& game, std::string_view screen) {
    game.RunUntil([&] { return Widget(screen).IsActive(); });
    game.Step(2);
}

// Starts the level itself, whereas Lose expects the caller to have started one.
void Win(Game& game) {
    game.StartLevel();
    GameController::Instance()->PassLevel();
    AwaitScreen(game, "MenuPass");
}

void Lose(Game& game) {
    // The progress has to be set before the state changes; it is the 50% that the lose screen is
    // expected to show.
    GameController::Instance()->levelProgress = 0.5f;
    GameController::Instance()->SetGameState(GameState::Lose, 0);
    AwaitScreen(game, "MenuLose");
}

void AwaitPlayButton(Game& game) {
    game.RunUntil([&] { return game.FindButton("BtnPlayPressed").has_value(); });
    // The button can be found before its screen has settled, so a little more time is given.
    game.RunFor(0.6f);
}

TEST(Screens, TheStartScreenNamesTheLevelInTheChosenLanguageAcrossARestart) {
    // Levels are counted from zero in the data and from one on screen, so 9 is shown as 10.
    Game game({.level = 9, .gems = 99, .locales = {"uk-UA"}});
    AwaitPlayButton(game);
    EXPECT_THAT(game.Look().texts, IsSupersetOf({"ГРАТИ", "Рівень 10", "СКЛАДНО", "Бривольт: гаси світло!"}));

    LocalizationService::SelectNextLocale();
    EXPECT_THAT(game.Look().texts, IsSupersetOf({"SPIELEN", "Level 10", "SCHWER"}));
    game.Restart();
    AwaitPlayButton(game);
    // The system language is still Ukrainian, so German here can only come from the saved choice.
    EXPECT_TRUE(game.Shows("SPIELEN"));
}

TEST(Screens, TheGemCounterStopsAt99) {
    Game game({.gems = 99});
    AwaitPlayButton(game);
    EXPECT_EQ(Counter(), "99");
    DataManager::Instance()->IncreaseGemsCountBy(1, true);
    // Only the label is capped, and it changes without a step.
    EXPECT_EQ(Counter(), "99+");
}

TEST(Screens, TheProgressBarFollowsTheLevel) {
    Game game;
    game.StartLevel();
    game.RunFor(1);
    EXPECT_THAT(game.Look().texts, IsSupersetOf({"Lv 1", "0%"}));
    EXPECT_FALSE(game.FindButton("BtnPlayPressed"));

    LevelController::OnEnergyPercentChanged.Raise(0.5f, true);
    game.Step();
    // With true the bar eases towards its target: one step covers a fifth of the way, 0.3875 * 0.2
    // = 0.0775, and a second is enough to arrive. With false, as below, it is there at once.
    EXPECT_FLOAT_EQ(FillOf("BarProgress"), 0.3875f * 0.2f);
    game.RunFor(1);
    EXPECT_FLOAT_EQ(FillOf("BarProgress"), 0.3875f);

    LevelController::OnEnergyPercentChanged.Raise(0.999f, false);
    // The percentage is cut off, not rounded, so 100% cannot appear before the level is really
    // complete.
    EXPECT_TRUE(game.Shows("99%"));
    LevelController::OnEnergyPercentChanged.Raise(1, false);
    EXPECT_EQ(FillOf("BarProgress"), 1);
    EXPECT_EQ(Widget("Percent").GetComponent<Text>().color(), kBlack);
}

TEST(Screens, AWinAddsOneStepToTheStreak) {
    Game game({.level = 3});
    Win(game);
    EXPECT_EQ(FillOf("MenuPass"), 0);
    EXPECT_EQ(MarkerOf("MenuPass"), std::nullopt);
    game.RunFor(5);
    EXPECT_FLOAT_EQ(FillOf("MenuPass"), 0.06f);
    EXPECT_EQ(MarkerOf("MenuPass"), 22);
    // The level just won had index 3 and was shown as 4, so the next one is 5.
    EXPECT_THAT(game.Look().texts, IsSupersetOf({"NEXT", "Level 5", "100%"}));
}

TEST(Screens, TheTenthWinFillsTheBarWhichIsBackForTheNext) {
    Game game({.level = 3, .gems = 20, .streak = 9});
    Win(game);
    EXPECT_FLOAT_EQ(FillOf("MenuPass"), 0.788f);
    // The three gems are already in the data when the screen appears, while the counter still
    // shows 20 until the animation has paid them out.
    EXPECT_EQ(game.Gems(), 23);
    EXPECT_EQ(Counter(), "20");
    game.RunUntil([] { return !Widget("MenuPass/StreakBar").IsActive(); });
    EXPECT_EQ(FillOf("MenuPass"), 1);
    EXPECT_EQ(MarkerOf("MenuPass"), 598);

    game.RunFor(2);
    Win(game);
    EXPECT_EQ(Counter(), "23");
    // The tenth win hid the streak bar, so its gems must be active again and at full size for the
    // next one.
    EXPECT_EQ(Widget("MenuPass/StreakBar/Gem3").Scale(), Vec2(1));
    EXPECT_TRUE(Widget("MenuPass/StreakBar/Gem3").IsActiveInScene());
}

TEST(Screens, ALossDrainsTheStreakAndFreezesTheProgress) {
    Game game({.level = 3});
    game.StartLevel();
    // Set after the level has started and before the loss, which draws the bar from this score.
    DataManager::Instance()->SetPrevScore(4);
    Lose(game);
    EXPECT_FLOAT_EQ(FillOf("MenuLose"), 0.333f);
    EXPECT_EQ(MarkerOf("MenuLose"), 214);
    // The stored score is cleared at once; only the bar and the marker take time to drain.
    EXPECT_EQ(DataManager::Instance()->prevScore(), 0);
    game.RunFor(5);
    EXPECT_EQ(FillOf("MenuLose"), 0);
    EXPECT_EQ(MarkerOf("MenuLose"), std::nullopt);
    EXPECT_THAT(game.Look().texts, IsSupersetOf({"RETRY", "50%"}));
}

TEST(Screens, NoTextIsClippedInAnyLanguage) {
    // A narrow window, a two-digit level and more than 99 gems make the texts long for the room
    // they have.
    Game game({.level = 57, .gems = 100, .size = {420, 980}, .locales = {"de"}});
    const auto checkEveryLanguage = [&] {
        // Ends where it began, and English, which dismisses the bubble, comes late.
        for (std::size_t i = 0; i < LocalizationService::SupportedLocaleCodes.size(); ++i) {
            LocalizationService::SelectNextLocale();
            game.Step();
            // Names the language in the failure message, since the same check runs for each of
            // them on four screens.
            EXPECT_THAT(TextFaults(), IsEmpty()) << LocalizationService::CurrentLocaleName();
        }
    };
    AwaitPlayButton(game);
    checkEveryLanguage();
    game.StartLevel();
    game.RunFor(1);
    checkEveryLanguage();
    Lose(game);
    AwaitPlayButton(game);
    checkEveryLanguage();
    Win(game);
    AwaitPlayButton(game);
    checkEveryLanguage();
}

}  // namespace
}  // namespace brivolt
