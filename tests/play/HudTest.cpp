// The HUD of a level in play: the weapon buttons and the weapon offer.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Inspection.h"
#include "play/HudHelpers.h"
#include "play/PlayHelpers.h"
#include "support/UseLoadout.h"
#include "ui/hud/ButtonBulletsController.h"
#include "ui/hud/ButtonOfferController.h"
#include "ui/hud/GameHudController.h"
#include "ui/localization/LocalizationService.h"
#include "weapons/WeaponOffer.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Levels are counted from 0, so this is the fourth.
constexpr int kFirstLevelWithOffer = 3;

/// The weapon buttons on the screen, from the bottom up, and where they are.
std::vector<std::pair<std::string, Vec2>> Column() {
    std::vector<std::pair<std::string, Vec2>> column;
    for (const auto& child : Scene::Root().Find("MenuGame")->Children()) {
        // A button that is out of shots is inactive but still a child, so it is left out here.
        if (child->IsActive() && child->FindComponent<ButtonBulletsController>())
            column.emplace_back(child->Name(), child->Rectangle()->AnchoredPosition());
    }
    // The order of the children says nothing about the places on the screen, so they are sorted by
    // height.
    std::ranges::sort(column, {}, [](const auto& button) { return button.second.y; });
    return column;
}

std::vector<Vec2> Places(const std::vector<std::pair<std::string, Vec2>>& column) {
    std::vector<Vec2> places;
    for (const auto& [name, at] : column) places.push_back(at);
    return places;
}

std::vector<std::string> Names(const std::vector<std::pair<std::string, Vec2>>& column) {
    std::vector<std::string> names;
    for (const auto& [name, at] : column) names.push_back(name);
    return names;
}

TEST(WeaponButtons, LoadTheirWeaponsButNotTheLoadedOneAndCloseUpWhenOneRunsOut) {
    using enum WeaponType;
    Game game({.level = kFirstLevelWithOffer});
    // The loadout has to be replaced before the level starts and takes its shots from it.
    UseLoadout(kFirstLevelWithOffer, {{Ball, 5}, {Shuriken, 2}, {Bomb, 3}});
    game.StartLevel();
    // Lets the buttons come to rest, as their places are compared with later ones.
    game.RunFor(1.5f);
    const auto start = Column();
    EXPECT_THAT(Names(start), ElementsAre("BtnBomb", "BtnShuriken", "BtnBall"));
    EXPECT_EQ(game.Look().weapon, "Ball");
    // The weapon in hand cannot be chosen again, so its button takes no press.
    EXPECT_FALSE(game.FindButton("ButtonBulletPressed", Arg(Ball)));

    game.Press("ButtonBulletPressed", Arg(Shuriken));
    game.RunUntilPlayable();
    EXPECT_EQ(game.Look().weapon, "Shuriken");
    EXPECT_FALSE(game.FindButton("ButtonBulletPressed", Arg(Shuriken)));
    EXPECT_TRUE(game.FindButton("ButtonBulletPressed", Arg(Ball)));

    // Two shots use up the shuriken. The first leaves "1" on its button, and the second makes the
    // game load the next weapon by itself.
    game.Throw({1, 0.5f});
    EXPECT_EQ(ShotsOn(Shuriken), "1");
    game.Throw({1, 0.5f});
    game.RunUntilPlayable();
    EXPECT_EQ(game.Look().weapon, "Bomb") << "the next one after the shuriken";
    game.RunFor(0.5f);
    const auto after = Column();
    EXPECT_THAT(Names(after), ElementsAre("BtnBomb", "BtnBall"));
    // The bomb keeps the lowest slot and the ball moves down from the third to the second, where
    // the shuriken was.
    EXPECT_THAT(Places(after), ElementsAre(start[0].second, start[1].second));
}

// Each change sends the buttons to their slots afresh, so none stays where a sliding one happened to be.
TEST(WeaponButtons, ComeToRestOnTheirSlotsWhateverChangesWhileTheySlide) {
    using enum WeaponType;
    Game game({.level = kFirstLevelWithOffer});
    UseLoadout(kFirstLevelWithOffer, {{Ball, 5}, {Shuriken, 2}, {Bomb, 3}});
    game.StartLevel();
    game.RunFor(1.5f);
    const std::vector<Vec2> slots = Places(Column());
    ASSERT_EQ(slots.size(), 3u);

    GameHudController& hud = Hud();
    // The counts are set on the HUD directly, a few steps apart, so that each change meets buttons
    // still moving. In the end the bomb has 2, the shuriken 1 and the ball none, which leaves the
    // two lowest slots to the first two.
    hud.UpdateBulletValue(Bomb, 0, true);
    game.Step(4);
    hud.UpdateBulletValue(Shuriken, 0, true);
    game.Step(4);
    hud.UpdateBulletValue(Bomb, 2, true);  // while it is on its way out
    game.Step(3);
    hud.UpdateBulletValue(Shuriken, 1, true);
    game.Step(2);
    hud.UpdateBulletValue(Ball, 0, true);
    game.RunFor(1);
    EXPECT_THAT(Column(), ElementsAre(Pair("BtnBomb", slots[0]), Pair("BtnShuriken", slots[1])));

    // Now the ball returns while the bomb leaves, so the shuriken moves down to the first slot and
    // the ball takes the second.
    hud.UpdateBulletValue(Ball, 4, true);
    game.Step(5);
    hud.UpdateBulletValue(Bomb, 0, true);
    game.RunFor(1);
    EXPECT_THAT(Column(), ElementsAre(Pair("BtnShuriken", slots[0]), Pair("BtnBall", slots[1])));
}

TEST(WeaponButtons, CountShotsUpTo99) {
    Game game({.level = kFirstLevelWithOffer});
    game.StartLevel();
    // 99 is the last count shown as it is. An unlimited weapon looks like any count above that.
    for (const auto& [shots, shown] : {std::pair(7, "7"), std::pair(99, "99"), std::pair(100, "99+"),
                                       std::pair(static_cast<int>(Loadout::kUnlimited), "99+")}) {
        Hud().UpdateBulletValue(WeaponType::Laser, shots, false);
        EXPECT_EQ(ShotsOn(WeaponType::Laser), shown);
    }
}

TEST(Hud, ItsProgressBarFollowsTheLevelAgainAfterAWin) {
    Game game({.level = kFirstLevelWithOffer});
    WinLevel(game);
    RunUntilScreenSettles(game);
    game.StartLevel();
    // Raised by hand, so the bar must be listening to the event again after the win and the new
    // start. A half shows as 50%.
    LevelController::OnEnergyPercentChanged.Raise(0.5f, false);
    EXPECT_TRUE(game.Shows("50%"));
}

TEST(WeaponOffer, ComesFromTheFourthLevelOnAndGoesWithTheFirstShot) {
    {
        // The level before the first with an offer. The saved tutorial stage keeps the level's
        // start from depending on a fresh player's state.
        Game third({.level = kFirstLevelWithOffer - 1,
                    .saved = [](Preferences& saved) { saved.SetInt("TutorialStage", 2); }});
        third.StartLevel();
        // An absence proves something only after the time in which the offer could have come.
        third.RunFor(2);
        EXPECT_FALSE(third.FindButton("ButtonPressed"));
    }
    Game game({.level = kFirstLevelWithOffer});
    game.StartLevel();
    game.RunUntil([&] { return game.FindButton("ButtonPressed").has_value(); });
    EXPECT_TRUE(Offer().forFree()) << "up to the tenth level";
    game.Throw({1, 0.5f});
    // Checked straight after the throw: the offer stops taking presses and is off the screen.
    EXPECT_FALSE(game.FindButton("ButtonPressed"));
    EXPECT_FALSE(Offer().visibleOnScreen());
}

TEST(WeaponOffer, WidensForALongWordForFreeAndClipsNoTextInAnyLanguage) {
    Game game({.level = kFirstLevelWithOffer});
    game.StartLevel();
    game.RunUntil([&] { return game.FindButton("ButtonPressed").has_value(); });
    game.RunFor(0.5f);
    // Counts the journal's offer events that name this button, since other offers write the same
    // kind of event.
    const auto offers = [&] {
        return std::ranges::count_if(game.Journal().Events("ad_reward_offer"), [](const std::string& event) {
            return event.find(R"("reward_type":"OfferButton")") != std::string::npos;
        });
    };
    EXPECT_EQ(offers(), 1);
    const RectTransform& offer = *Scene::Root().Find("BtnOffer")->Rectangle();
    float widest = 0;
    // As many steps as there are languages, so each one is shown once and the last step comes back
    // to the first.
    for (std::size_t i = 0; i < LocalizationService::SupportedLocaleCodes.size(); ++i) {
        LocalizationService::SelectNextLocale();
        game.Step();
        const std::string name = LocalizationService::CurrentLocaleName();
        EXPECT_TRUE(game.Shows(LocalizationService::Get("free"))) << name;
        EXPECT_THAT(TextFaults(), IsEmpty()) << name;
        EXPECT_GE(offer.Size().x, 222) << name;
        EXPECT_LE(offer.Size().x, 340) << name;
        widest = std::max(widest, offer.Size().x);
    }
    // At least one language needs more than the least width, or the widening would not have been
    // tried at all.
    EXPECT_GT(widest, 222);
    EXPECT_EQ(offers(), 1 + std::ssize(LocalizationService::SupportedLocaleCodes)) << "offered anew in each";
}

TEST(WeaponOffer, HasThePictureOfEveryWeapon) {
    Game game({.level = kFirstLevelWithOffer});
    game.StartLevel();
    const SceneObject& icons = *Scene::Root().Find("BtnOffer/Content/Shown/Weapon");
    for (int type = 0; type < kWeaponTypeCount; ++type) {
        // The offer is set directly, because the one the game picks would show a single weapon.
        Offer().SetOffer({.weaponType = static_cast<WeaponType>(type), .bulletsCount = 2, .gemsCost = 5});
        std::vector<std::string> shown;
        for (const auto& icon : icons.Children()) {
            // Exactly one picture may be active, named after its weapon, so the picture of the
            // offer before must have gone.
            if (icon->IsActive() && icon->FindComponent<Image>()) shown.push_back(icon->Name());
        }
        EXPECT_THAT(shown, ElementsAre(NameOf(static_cast<WeaponType>(type))));
    }
}

TEST(WeaponOffer, IsTakenForAVideo) {
    Game game({.level = kFirstLevelWithOffer});
    UseLoadout(kFirstLevelWithOffer, {{WeaponType::Ball, 5}});
    game.StartLevel();
    game.Press("ButtonPressed");
    const WeaponType offered = Offer().weaponType();
    const auto shots = static_cast<std::uint32_t>(Offer().bulletsCount());
    // A reference to the game's own table, so the wait below sees the shots arrive.
    const Loadout& table = GameController::Instance()->bulletsCount();
    // Read after the press but before the video has run, so the reward is not yet included.
    const std::uint32_t before = table.Shots(offered);

    game.RunUntil([&] { return table.Shots(offered) == before + shots; });
    game.RunUntilPlayable();
    EXPECT_EQ(game.Look().weapon, NameOf(offered));
    EXPECT_EQ(ShotsOn(offered), std::to_string(before + shots));
    EXPECT_FALSE(game.FindButton("ButtonPressed"));
}

TEST(WeaponOffer, IsPaidForWithGemsOrSendsAPlayerWhoIsShortToTheShop) {
    constexpr int kLevel = 12;
    // A chance of 0 makes the offer cost gems, and 4 gems are too few for it.
    Game game({.level = kLevel, .gems = 4, .config = R"({"remoteSettings": {"dm.FreeBulletsChance": 0}})"});
    game.StartLevel();
    game.Press("ButtonPressed");
    EXPECT_FALSE(Offer().forFree());
    // The press opens the shop and takes nothing, and the offer is still there after the shop is
    // closed.
    EXPECT_THAT(game.Look().popups, ElementsAre("Shop"));
    EXPECT_EQ(game.Gems(), 4);
    game.Back();
    // The shop has to be gone before the offer can be pressed again.
    game.RunUntil([&] { return game.Look().popups.empty(); });

    DataManager::Instance()->IncreaseGemsCountBy(16, true);
    const WeaponType offered = Offer().weaponType();
    const Loadout& table = GameController::Instance()->bulletsCount();
    const std::uint32_t expected = table.Shots(offered) + static_cast<std::uint32_t>(Offer().bulletsCount());
    // Two quick taps must pay once. From 4 + 16 = 20 gems a price of 5 leaves 15, where paying
    // twice would leave 10, and the shots are likewise added once.
    game.DoubleTap("ButtonPressed");
    EXPECT_EQ(game.Gems(), 15);
    EXPECT_EQ(table.Shots(offered), expected);
    EXPECT_EQ(game.Look().weapon, NameOf(offered));
}

}  // namespace
}  // namespace brivolt
