/*
 * Presses the buttons of the settings and rating popups and checks what is kept, what is opened
 * and what is shown. Each test starts its own Game, with the device and the remote settings
 * described in its JSON config. Results are read from the texts on screen, the sprites of the
 * icons and the addresses that the driver has recorded. The last test takes the popups through
 * every supported language on three screen sizes, closing each popup so that the next can open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Inspection.h"
#include "play/PlayHelpers.h"
#include "support/UseLoadout.h"
#include "ui/localization/LocalizationService.h"
#include "ui/popups/RateUsSettings.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tells the state of a switch by the name of its sprite. The popup must be open and the button
// must have an Icon child, as nothing on the way is checked.
std::string IconOf(std::string_view button) {
    return Scene::Root().Find(button)->Find("Icon")->GetComponent<Image>().sprite()->name;
}

TEST(SettingsPopup, KeepsTheLanguageAndTheSwitchesOverARestart) {
    Game game;
    game.Press("ShowPopupSettings");
    game.Press("btnPreviousLanguagePressed");
    EXPECT_TRUE(game.Shows("TÜRKÇE"));
    // One step back and four forward end three languages after the one the game started with.
    for (int step = 0; step < 4; ++step) game.Press("btnNextLanguagePressed");
    EXPECT_TRUE(game.Shows("DEUTSCH") && game.Shows("Einstellungen"));

    // The starting state is read and not assumed. The label expected after the restart follows
    // from it: if notifications were on, the press has turned them off.
    const bool notified = DataManager::Instance()->notificationsOn();
    // Music is left out on purpose as the control: its icon must still say "music_on" after the
    // restart.
    for (const char* toggle : {"btnSoundPressed", "btnVibroPressed", "btnNotificationsPressed"})
        game.Press(toggle);
    EXPECT_EQ(IconOf("BtnSound"), "sound_off");
    EXPECT_FALSE(game.driver().haptics().enabled());

    game.Restart();
    game.Press("ShowPopupSettings");
    // Gives the reopened popup a frame to set its texts and icons.
    game.Step();
    EXPECT_TRUE(game.Shows("SPIELEN"));
    EXPECT_TRUE(game.Shows(notified ? "Mitteilungen aus" : "Mitteilungen an"));
    EXPECT_EQ(IconOf("BtnSound"), "sound_off");
    EXPECT_EQ(IconOf("BtnMusic"), "music_on");
    EXPECT_EQ(IconOf("BtnVibro"), "vibro_off");
}

TEST(SettingsPopup, OpensOnlyAWebAddressAsTheLegalPage) {
    const char* fallback = "https://example.com/brivolt/privacy";
    // The first address must come through unchanged, including the characters that a shell would
    // treat specially. A web scheme alone is not enough, as the case with a space in it shows.
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.org/legal?a=1&b=$(id)", "http://example.org/legal?a=1&b=$(id)"},
        {"file:///etc/passwd", fallback},
        {"market://details", fallback},
        {"https://example.org --flag", fallback},
        {"", fallback},
    };
    for (const auto& [setting, opened] : cases) {
        // The setting is pasted into the JSON as it is, so a new case must not contain a quote or
        // a backslash. The doubled braces are how fmt writes single ones.
        Game game({.config = fmt::format(R"({{"remoteSettings": {{"dm.LinkPrivacy": "{}"}}}})", setting)});
        game.Press("ShowPopupSettings");
        game.Press("btnTermsPressed");
        // The list must hold exactly this one address, so opening both the setting and the
        // fallback would fail as well.
        EXPECT_THAT(game.driver().openedAddresses(), ElementsAre(opened));
    }
}

TEST(SettingsPopup, OffersOnlyWhatTheDeviceCanDo) {
    Game game({.config = R"({"standIns": {"reachable": false, "haptics": false}})"});
    game.Press("ShowPopupSettings");
    for (const char* link : {"btnTermsPressed", "btnLeaderboardPressed", "btnRateUsPressed"}) {
        game.Press(link);
        // value() throws if no alert has come up, so a link that does nothing fails here too.
        EXPECT_EQ(game.Look().alert.value().text, LocalizationService::Get("alert_no_internet"));
        // The alert has to go before the next link can be pressed.
        game.Press("alertOk");
    }
    EXPECT_THAT(game.driver().openedAddresses(), IsEmpty());
    game.RunFor(0.5f);
    // The music button shows that the popup is open and its buttons can be found, which gives the
    // missing vibration button its meaning.
    EXPECT_TRUE(game.FindButton("btnMusicPressed"));
    EXPECT_FALSE(game.FindButton("btnVibroPressed"));
}

TEST(RateUsPopup, ClosesOnlyWhenTheStoreHasOpened) {
    for (const bool reachable : {true, false}) {
        Game game({.level = 12,
                   .streak = 5,
                   .config = fmt::format(R"({{"standIns": {{"reachable": {}}}}})", reachable)});
        WinLevel(game);
        game.DoubleTap("btnRateUsPressed");
        game.RunFor(1);
        // Without a connection the popup must stay, so that the player can try again.
        EXPECT_EQ(game.Look().popups.empty(), reachable);
        // One copy of the link or none: the double tap must not open the store twice.
        EXPECT_EQ(game.driver().openedAddresses(),
                  std::vector(reachable ? 1 : 0, RateUsSettings::storeLink()));
    }
}

TEST(Popups, EveryTextFitsInEveryLanguageOnEveryScreenShape) {
    const auto check = [](Game& game, std::string_view popup) {
        game.RunUntilPopup(popup);
        game.RunFor(0.5f);
        // The popup stays open for the whole round, so its texts have to be exchanged and fitted
        // in place.
        for (std::size_t i = 0; i < LocalizationService::SupportedLocaleCodes.size(); ++i) {
            LocalizationService::SelectNextLocale();
            game.Step();
            EXPECT_THAT(TextFaults(), IsEmpty())
                << popup << " in " << LocalizationService::CurrentLocaleName();
        }
        game.Back();
    };
    // Width to height is 9:16, 6:13 and 3:4. The tall screen also runs without videos, so the
    // layouts that lack the free button are measured too.
    const std::pair<glm::ivec2, const char*> devices[] = {
        {{540, 960}, "fill"}, {{450, 975}, "fail-start"}, {{720, 960}, "fill"}};
    for (const auto& [size, ads] : devices) {
        Game game({.level = 12,
                   .saved =
                       [](Preferences& saved) {
                           // Both flags are set before the start, so the rating comes after the
                           // loss and the chest after the win.
                           saved.SetInt(DataManager::Keys::suggestRateUs, 1);
                           saved.SetInt(DataManager::Keys::suggestBaitChest, 1);
                       },
                   .config = fmt::format(R"({{"standIns": {{"ads": "{}"}}}})", ads),
                   .size = size,
                   .firstReward = true});
        // A single shot makes the level quick to lose further down.
        UseLoadout(12, {{WeaponType::Shuriken, 1}});
        check(game, "Reward");
        game.Press("ShowPopupSettings");
        check(game, "Settings");
        game.Press("ShowPopupShop");
        check(game, "Shop");
        game.RunOutOfShots();
        // The order matters: the back key that ends one check brings up the next popup. Declining
        // Continue leads to Skip, and declining Skip loses the level, where the rating is due.
        for (const char* popup : {"Continue", "Skip", "RateUs"}) check(game, popup);
        WinLevel(game);
        check(game, "FreeGems");
    }
}

}  // namespace
}  // namespace brivolt
