// What follows the last shot of a level: continuing, skipping and losing.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "play/PlayHelpers.h"
#include "support/AssignmentPeer.h"
#include "support/UseLoadout.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counted from zero, while the events count from one: this level is reported as "13".
constexpr int kLevel = 12;

// Spends the level's single Shuriken so that the Continue offer comes up. The five diamonds are
// marked as collected beforehand, under the keys "12:0" to "12:4". Marking them pays nothing, so
// each test can still reckon from the gems it started with.
void ReachContinue(Game& game) {
    UseLoadout(kLevel, {{WeaponType::Shuriken, 1}});
    // The wasted shot must not add to the wallet.
    for (int diamond = 0; diamond < 5; ++diamond)
        DataManager::Instance()->CollectGem(fmt::format("{}:{}", kLevel, diamond));
    game.RunOutOfShots();
}

// Skip is the second offer and comes up once Continue has been declined, so this builds on the
// helper above.
void ReachSkip(Game& game) {
    ReachContinue(game);
    game.Press("btnClosePressed");
    game.RunUntilPopup("Skip");
}

// Reads the label as drawn, plus sign included. The popup must be open, as the lookup is used
// without a check.
std::string OfferedShots() {
    return Scene::Root().Find("PopupContinue/Shots")->GetComponent<Text>().text();
}

TEST(ContinuePopup, GivesTheOfferedShotsOnceForADoubleTap) {
    Game game({.level = kLevel, .gems = 20});
    ReachContinue(game);
    // Read before paying, because the popup closes with the purchase.
    const std::string offered = OfferedShots();
    // The second tap and the back key both come after the purchase has begun. Neither may buy
    // again or undo it: 20 gems less one price of 5 leaves 15, where a second charge would leave
    // 10.
    game.DoubleTap("btnForGemsPressed");
    game.Back();
    game.RunUntilPlayable();

    const GameController& controller = *GameController::Instance();
    // The count can be compared with the label directly because the only Shuriken of the loadout
    // is spent, so whatever is left was bought.
    EXPECT_EQ(fmt::format("+{}", controller.bulletsCount().Shots(controller.activeWeaponType())), offered);
    EXPECT_EQ(game.Gems(), 15);
    EXPECT_EQ(GemCounter(), "15");
}

TEST(ContinuePopup, ContinuesForAVideoThatTheBackKeyDoesNotInterrupt) {
    Game game({.level = kLevel});
    ReachContinue(game);
    game.Press("btnFreePressed");
    // Lets the video get going, so that the back key arrives in the middle of it.
    game.RunFor(1);
    game.Back();
    game.RunUntilPlayable();
    EXPECT_EQ(game.Level(), kLevel);
    EXPECT_EQ(game.Gems(), 0);
}

TEST(ContinuePopup, WithoutVideosTakesExactlyTheLastGems) {
    // The balance equals the price, the lowest one that still pays. With videos failing to start,
    // gems are the only way on.
    Game game({.level = kLevel, .gems = 5, .config = R"({"standIns": {"ads": "fail-start"}})"});
    ReachContinue(game);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.FindButton("btnFreePressed"));
    EXPECT_TRUE(game.Shows("For 5"));
    game.Press("btnForGemsPressed");
    game.RunUntilPlayable();
    EXPECT_EQ(game.Gems(), 0);
}

TEST(ContinuePopup, SendsAPlayerWhoIsShortToTheShopAndWaitsBelowIt) {
    Game game({.level = kLevel, .gems = 4});
    ReachContinue(game);
    const SceneObject& counter = *Scene::Root().Find("BtnShop");
    // The last sibling has the index ChildCount() - 1, so with four children the counter must be
    // at 3. Both sides are read at each call, since popups reorder the children.
    const auto counterIsOnTop = [&] { return counter.SiblingIndex() == counter.Parent()->ChildCount() - 1; };
    EXPECT_TRUE(counterIsOnTop());

    game.Press("btnForGemsPressed");
    // The topmost popup comes first. Continue is still open below the shop and nothing has been
    // charged.
    EXPECT_THAT(game.Look().popups, ElementsAre("Shop", "Continue"));
    EXPECT_EQ(game.Gems(), 4);
    EXPECT_FALSE(counterIsOnTop());

    game.Press("btnFreePressed");
    // Waits for the counter and not for the balance, so the gems have landed: 4 and the 3 for the
    // video make 7.
    game.RunUntil([&] { return GemCounter() == "7"; });
    game.Back();
    game.RunFor(1);
    EXPECT_THAT(game.Look().popups, ElementsAre("Continue"));
    EXPECT_TRUE(counterIsOnTop());

    // The offer that waited below is still good, and now 7 gems cover the price of 5 and leave 2.
    game.Press("btnForGemsPressed");
    game.RunUntilPlayable();
    EXPECT_EQ(game.Gems(), 2);
}

TEST(ContinuePopup, OffersAHardLevelsOwnWeaponAndAMineAsAChainMine) {
    using enum WeaponType;
    for (const auto& [own, offered] : {std::pair(Crossbow, "Crossbow"), std::pair(Mine, "ChainMine")}) {
        Game game({.level = kLevel, .gems = 5});
        UseLoadout(kLevel, {{Shuriken, 1}});
        game.StartLevel();
        // Set by hand once the level is running and before the last shot, because the offer is
        // worked out when the shots run out.
        DataManager::Instance()->isHardLevel = true;
        DataManager::Instance()->hardLevelWeaponType = own;
        game.RunOutOfShots();
        EXPECT_TRUE(Scene::Root().Find("PopupContinue")->Find(offered)->IsActive());
        game.Press("btnForGemsPressed");
        game.RunUntilPlayable();
        // What was offered is also what ends up in hand: for an own weapon of Mine that is
        // "ChainMine".
        EXPECT_EQ(game.Look().weapon, offered);
    }
}

TEST(SkipPopup, ChargesOnceForADoubleTapAndKeepsTheStreak) {
    Game game({.level = kLevel, .gems = 20, .streak = 4});
    ReachSkip(game);
    game.DoubleTap("btnForGemsPressed");
    game.RunUntil([&] { return game.Look().popups.empty(); });
    // The popup is gone, but the next level is not playable yet. Lamps broken in this gap must not
    // count as a win on top of the skip, which would show as a second level gained, a longer
    // streak or another event.
    BreakEveryLamp();
    game.RunUntilPlayable();

    EXPECT_EQ(game.Level(), kLevel + 1);
    EXPECT_EQ(game.Gems(), 15);
    EXPECT_EQ(game.Look().streak, 4);
    EXPECT_THAT(GameEvents(game, "level_finished"), ElementsAre(R"({"level_id":"13"})"));
}

TEST(SkipPopup, SkipsForAVideo) {
    Game game({.level = kLevel});
    ReachSkip(game);
    game.Press("btnFreePressed");
    game.RunUntilPlayable();
    EXPECT_EQ(game.Level(), kLevel + 1);
}

TEST(SkipPopup, NothingIsOfferedWhileTheNextLevelWaitsForItsSeed) {
    // Declared before the game so that it is destroyed after it and can answer for as long as the
    // game runs.
    AssignmentPeer peer;
    Game game({.level = kLevel, .gems = 20, .config = AssignmentPeer::ConfigTextFor(peer.url())});
    ReachSkip(game);
    // Silenced only now, since the first level had to start with the peer still answering.
    peer.SetBehaviour(AssignmentPeer::Behaviour::Silent);
    game.Press("btnForGemsPressed");
    game.RunFor(2);
    // The level number moves on at once, although the level itself cannot be played yet.
    EXPECT_EQ(game.Level(), kLevel + 1);
    EXPECT_FALSE(game.Look().playable);
    EXPECT_THAT(game.Look().popups, IsEmpty());
}

TEST(Losing, DecliningBothOffersEndsTheStreakForGood) {
    Game game({.level = kLevel, .gems = 20, .streak = 4});
    ReachContinue(game);
    const int lamps = static_cast<int>(game.Look().lamps.size());
    // Counted before the offers are declined, as the lamps are broken further down. Progress is
    // the share already out: with 1 of 4 lamps still lit it would be 0.75.
    const int lit = static_cast<int>(std::ranges::count(game.Look().lamps, "On", &Snapshot::Lamp::state));
    game.Back();
    game.RunUntilPopup("Skip");
    game.Back();
    game.RunUntilState("Lose");
    // The lost streak of 4 is kept here, while the current one drops to 0.
    EXPECT_EQ(DataManager::Instance()->prevScore(), 4);
    EXPECT_NEAR(GameController::Instance()->levelProgress,
                1 - static_cast<float>(lit) / static_cast<float>(lamps), 0.001f);

    // Once the level is lost, putting out the remaining lamps must not turn it into a pass.
    BreakEveryLamp();
    RunUntilScreenSettles(game);
    EXPECT_EQ(game.State(), "Lose");
    EXPECT_EQ(game.Look().streak, 0);
    EXPECT_EQ(game.Gems(), 20);
    EXPECT_THAT(GameEvents(game, "level_failed"), ElementsAre(R"({"level_id":"13"})"));

    game.StartLevel();
    EXPECT_EQ(game.Level(), kLevel);
}

TEST(Losing, ALatePassWithdrawsWhicheverOfferIsOpen) {
    for (const auto reachOffer : {ReachContinue, ReachSkip}) {
        Game game({.level = kLevel, .gems = 20});
        reachOffer(game);
        game.RunFor(0.5f);
        // The place is noted while the button is there, because value() throws without one. The
        // later tap then lands where the button used to be and must not charge the 20 gems.
        const Vec2 pay = game.FindButton("btnForGemsPressed").value();
        BreakEveryLamp();
        game.RunUntilState("Pass");
        game.Tap(pay);
        RunUntilScreenSettles(game);

        EXPECT_EQ(game.State(), "Pass");
        EXPECT_EQ(game.Level(), kLevel + 1);
        EXPECT_EQ(game.Gems(), 20);
        EXPECT_THAT(game.Look().popups, IsEmpty());
    }
}

TEST(Losing, AnOfferWithdrawnBelowTheShopLeavesWithIt) {
    Game game({.level = kLevel});
    ReachContinue(game);
    // Without gems this opens the shop above the offer, so the win that follows finds two popups
    // open.
    game.Press("btnForGemsPressed");
    BreakEveryLamp();
    game.RunFor(4);
    // Closes the shop. If the offer had stayed below it, Continue would show up in the list now.
    game.Back();
    game.RunFor(1);
    EXPECT_THAT(game.Look().popups, IsEmpty());
    game.StartLevel();
    EXPECT_EQ(game.Level(), kLevel + 1);
}

}  // namespace
}  // namespace brivolt
