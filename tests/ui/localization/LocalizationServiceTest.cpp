/*
 * Checks how a language is chosen, saved and restored, and how strings are looked up in it. The
 * service steps through the languages while the engine's localization object holds the selected
 * one, so the tests act on either side and compare the code. Labels are expected to follow a
 * change by themselves.
 */
#include "engine/locale/Localization.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/SavedLocaleSelector.h"

namespace brivolt {
namespace {

class LocalizationServiceTest : public WidgetTest {
protected:
    const std::string& Code() const { return localization.selectedLocale()->code; }

    Localization& localization = PerWorld<Localization>();
};

TEST_F(LocalizationServiceTest, CyclesThroughAllFourteenAndSavesEachChoice) {
    // Initialising twice must not double the notifications: the string collected below holds one
    // code per selection.
    LocalizationService::Initialize();
    LocalizationService::Initialize();
    EXPECT_EQ(LocalizationService::CurrentLocaleName(), "English");

    std::string visited;
    const Subscription listener = LocalizationService::LocaleChanged.Subscribe([&] {
        visited += Code() + " ";
        // The choice must already be stored when listeners are told of it.
        EXPECT_EQ(preferences.GetString("selected-locale"), Code());
    });
    for (int i = 0; i < 14; ++i) LocalizationService::SelectNextLocale();
    for (int i = 0; i < 3; ++i) LocalizationService::SelectPreviousLocale();
    // Fourteen steps forward from English end on English again; three back then give tr, sv and
    // pt-PT, so both directions wrap round.
    EXPECT_EQ(visited, "ru uk de es fr it nl nb pl pt-BR pt-PT sv tr en tr sv pt-PT ");
    EXPECT_EQ(LocalizationService::CurrentLocaleName(), "Português (Portugal)");
}

TEST_F(LocalizationServiceTest, StartsWithTheSavedLanguageThenTheSystemsThenEnglish) {
    const struct {
        std::string saved;
        std::vector<std::string> system;
        std::string expected;
    } cases[]{{"uk", {"de"}, "uk"},
              {"xx", {"ja", "de-AT", "fr"}, "de"},
              {"", {"pt-pt"}, "pt-PT"},
              {"", {"no-NO"}, "nb"},
              {"", {"ja"}, "en"}};
    for (const auto& [saved, system, expected] : cases) {
        preferences.SetString("selected-locale", saved);
        localization.SetSystemLocales(system);
        localization.SelectStartupLocale(SavedLocaleSelector());
        EXPECT_EQ(Code(), expected);
    }
}

TEST_F(LocalizationServiceTest, FillsInArgumentsAndFallsBack) {
    localization.SetSelectedLocale(*localization.FindLocale("ru"));
    EXPECT_EQ(LocalizationService::Get("level_value", 12), "Уровень 12");
    // Without an argument the placeholder stays in the text instead of failing.
    EXPECT_EQ(LocalizationService::Get("level_value"), "Уровень {0}");
    EXPECT_EQ(LocalizationService::Get(""), "");

    // A locale with no strings of its own: known keys then come from English, and a key found
    // nowhere is returned as it is.
    const Locale unfinished{"ja", "Japanese", {}};
    localization.SetSelectedLocale(unfinished);
    EXPECT_EQ(LocalizationService::Get("level_value", 12), "Level 12");
    EXPECT_EQ(LocalizationService::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(LocalizationService::CurrentLocaleName(), "Japanese");
    LocalizationService::SelectNextLocale();
    // The selected locale is not in the cycle, so the step counts as one from English and lands on
    // ru.
    EXPECT_EQ(Code(), "ru");
}

TEST_F(LocalizationServiceTest, ALabelFollowsTheLanguage) {
    const auto& text =
        Add("{use: templates/ui/Label, LocalizedStringEvent: {key: shop}}").GetComponent<Text>();
    EXPECT_EQ(text.text(), "Shop");
    LocalizationService::SelectPreviousLocale();
    // No step is run between the change and the check: the label updates during the selection
    // itself.
    EXPECT_EQ(text.text(), "Mağaza");
}

}  // namespace
}  // namespace brivolt
