/*
 * Follows a shot from the finger to the count of shots left, the next weapon and the report of the
 * win. The fixture starts a level with a chosen loadout, and the tests then drag, release or throw
 * through the Game. GooLineController announces the drag and its release, and GameController holds
 * the shots and the active weapon. Several tests change weapon, level or loadout while the finger
 * is still down, as a drag must not carry over into what comes next. Start has to come before the
 * first Pull, except where a test enters the level by itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/aiming/GooLineController.h"
#include "play/PlayHelpers.h"
#include "services/ads/AdsManager.h"
#include "services/device/AlertMessenger.h"
#include "support/Game.h"
#include "support/UseLoadout.h"
#include "weapons/BulletArrowController.h"
#include "weapons/BulletCrossbowController.h"
#include "weapons/PistolController.h"

namespace brivolt {
namespace {

using enum WeaponType;

// GoogleTest builds a new fixture for each test, so each has its own Game. The static helpers look
// the controller up at every call and work only while that Game exists.
struct ShotCycle : testing::Test {
    static constexpr int kLevel = 9;

    void Start(const Loadout& loadout) {
        // The loadout must be in place before the level starts, as the level takes its shots from
        // it.
        UseLoadout(kLevel, loadout);
        game.StartLevel();
        game.RunFor(0.5f);
    }

    /// Leaves the finger down, that many world units from the anchor, with y up.
    void Pull(Vec2 drag) {
        // The sign of y is turned because screen coordinates grow downwards. With 50 pixels to the
        // unit, a drag of (0, -1.8) ends 90 pixels below the anchor. A Release has to follow to
        // end the drag.
        const Snapshot now = game.Look();
        game.Drag(now.anchor, now.anchor + Vec2(drag.x, -drag.y) * now.unit);
    }

    static GameController& Controller() { return *GameController::Instance(); }
    static std::uint32_t Shots(WeaponType weapon) { return Controller().bulletsCount().Shots(weapon); }

    Game game{{.level = kLevel}};
};

TEST_F(ShotCycle, ADragIsFoldedAndClampedIntoAThrow) {
    Start({{Shuriken, 9}});
    Vec2 direction{};
    // No real strength is negative, so if no release is announced the first case fails, although
    // it expects zeros.
    float power = -1;
    const Subscription listening = GooLineController::OnReleased.Subscribe([&](Vec2 thrown, float strength) {
        direction = thrown;
        power = strength;
    });

    // A throw goes against the drag: 1.8 straight down gives half power straight up, while 0.9 is
    // too short to count. Straight up gives no throw. Up and to the right still throws upwards:
    // (4, 2) becomes about (-0.89, 0.45), with the power capped at 1.
    const struct {
        Vec2 drag;
        Vec2 direction;
        float power;
    } drags[] = {
        {{0, -0.9f}, {0, 0}, 0},
        {{0, 3}, {0, 0}, 0},
        {{0, -1.8f}, {0, 1}, 0.5f},
        {{4, 2}, Normalized(Vec2(-2, 1)), 1},
    };
    for (const auto& expected : drags) {
        const std::uint32_t before = Shots(Shuriken);
        Pull(expected.drag);
        game.Release();
        game.RunFor(0.2f);
        EXPECT_LT(glm::distance(direction, expected.direction), 0.01f);
        EXPECT_NEAR(power, expected.power, 0.01f);
        // A release without power costs no shot. The counts are unsigned, so the older one comes
        // first in the subtraction.
        EXPECT_EQ(before - Shots(Shuriken), expected.power > 0 ? 1u : 0u);
    }
}

TEST_F(ShotCycle, PistolsFireWhileHeldAndHandOverWithoutThrowingTheNextWeapon) {
    Start({{Laser, 1}, {Pistol, 2}, {Ball, 1}});
    game.Throw({1, 0.5f});
    EXPECT_EQ(game.Look().weapon, "Pistol");

    // Gives the pistols time to take their place before the finger goes down.
    game.RunFor(0.3f);
    Pull({-2.5f, -1.3f});
    // Long enough for both shots. The Ball is then in hand while the finger of the pistols' drag
    // is still down, and letting go must not throw it.
    game.RunFor(1);
    game.Release();
    game.RunFor(0.5f);
    // Spent weapons stay in the loadout with a count of 0.
    EXPECT_EQ(Controller().bulletsCount(), (Loadout{{Laser, 0}, {Pistol, 0}, {Ball, 1}}));
    EXPECT_EQ(game.Look().weapon, "Ball");
    EXPECT_EQ(Scene::FindComponent<PistolController>(), nullptr);
}

TEST_F(ShotCycle, SwitchingWeaponsInMidDragStopsThePistolsAndLeavesACrossbowAtTheAnchor) {
    Start({{Pistol, 9}, {Crossbow, 1}});
    Pull({-2.5f, -1.3f});
    // Switches with the finger down and without a Release, so the drag is cut off in the middle.
    Controller().SetActiveWeaponType(Crossbow);
    const Vec2 place = Scene::FindComponent<BulletCrossbowController>()->Object().Parent()->Position();
    EXPECT_EQ(place, Vec2(Controller().gooLineController().anchor()));

    // The loadout has no Bomb, so the request is ignored and the Crossbow stays.
    Controller().SetActiveWeaponType(Bomb);
    EXPECT_EQ(game.Look().weapon, "Crossbow");

    // Counted after the switch. The finger is still down when the pistols come back, but the old
    // drag must not make them fire.
    const std::uint32_t before = Shots(Pistol);
    game.RunFor(0.5f);
    Controller().SetActiveWeaponType(Pistol);
    game.RunFor(1);
    EXPECT_EQ(Shots(Pistol), before);
}

TEST_F(ShotCycle, PistolsStopFiringWhenTheLevelIsLeft) {
    Start({{Pistol, 5}});
    Pull({-2.5f, -1.3f});
    // Two of the five shots are gone, so the pistols are in the middle of their firing.
    game.RunUntil([] { return Shots(Pistol) == 3; });
    // The next shot is due a few frames after the next level becomes playable, before its pistols are there.
    game.RunFor(0.25f);

    // Enters a level again with the finger still down, which loads all five shots anew. A shot
    // carried over from before would leave 4.
    Controller().SetGameState(GameState::Game, 0);
    game.RunUntilPlayable();
    game.RunFor(1);
    game.Release();
    EXPECT_EQ(Shots(Pistol), 5u);
}

TEST_F(ShotCycle, ATouchOnAPopupAnAlertOrAVideoStartsNoDrag) {
    Start({{Ball, 9}});
    int drags = 0;
    // Counts the start of a drag and not the throw, so a touch that only bends the line is noticed
    // too.
    const Subscription counting = GooLineController::OnActivated.Subscribe([&] { ++drags; });

    // The video needs no closing, as it ends by itself and RunUntilPlayable waits for that.
    const struct {
        const char* cover;
        std::function<void()> open;
        std::function<void()> close;
    } covers[] = {
        {"video", [] { AdsManager::Instance()->ShowRewardedVideo([] {}, RewardType::OfferButton); }, [] {}},
        {"popup", [] { Controller().ShowPopupSettings(); }, [&] { game.Back(); }},
        {"alert", [] { AlertMessenger::DisplayUndefinedMessage(); }, [&] { game.Press("alertOk"); }},
    };
    for (const auto& [cover, open, close] : covers) {
        // Names the cover in a failure. The count of drags is not reset, so one that slips through
        // also fails the covers after it.
        SCOPED_TRACE(cover);
        open();
        game.RunFor(0.5f);
        Pull({0, -2.6f});
        game.Release();
        close();
        game.RunUntilPlayable();
        EXPECT_EQ(drags, 0);
        EXPECT_EQ(Shots(Ball), 9u);
    }
}

TEST_F(ShotCycle, ADragBegunAsTheLineLeavesDoesNotThrowABoughtShot) {
    Start({{Ball, 1}});
    game.Throw({1, 0.5f});
    // The only Ball has just been thrown and the line is on its way out, so this finger goes down
    // with nothing in hand.
    Pull({0, -2.6f});
    game.RunFor(0.3f);
    // The bombs arrive while that finger is still down. Letting go afterwards must leave both of
    // them, and the level stays playable with them.
    Controller().AddExtraBullets(Bomb, 2, false);
    game.RunFor(0.5f);
    game.Release();
    game.RunFor(0.5f);
    EXPECT_EQ(Shots(Bomb), 2u);
    EXPECT_TRUE(game.Look().playable);
}

TEST_F(ShotCycle, AWeaponMadeWhenNoneWasReadyAndPutBackUnthrownIsGoneAfterTheLevel) {
    Start({{Arrows, 1}, {Ball, 1}});
    // Two arrows in all, although the level was set up with one. The throw uses the one that was
    // ready.
    Controller().AddExtraBullets(Arrows, 1, false);
    game.Throw({1, 0.5f});
    // The second arrows are made from the template, as the level readied only one.
    Controller().SetActiveWeaponType(Ball);
    EXPECT_EQ(game.Look().weapon, "Ball");

    // The new loadout has no Arrows, so any arrow found below the root would be left from the
    // level before.
    UseLoadout(kLevel, {{Ball, 1}});
    Controller().SetGameState(GameState::Game, 0);
    game.RunUntilPlayable();
    EXPECT_THAT(Scene::Root().FindComponentsBelow<BulletArrowController>(), testing::IsEmpty());
}

TEST_F(ShotCycle, ExtraShotsNeverWrapAround) {
    Start({{Ball, Loadout::kUnlimited}});
    game.Throw({1, 0.5f});
    // Neither the throw nor the five extra shots may move an unlimited count.
    Controller().AddExtraBullets(Ball, 5, false);
    EXPECT_EQ(Shots(Ball), Loadout::kUnlimited);
}

TEST_F(ShotCycle, AWeaponWithoutShotsIsNeverSelected) {
    Start({{Ball, 0}, {Shuriken, 2}});
    // Makes sure that the empty Ball is still listed, so that it is passed over for its count and
    // not because it is missing.
    ASSERT_EQ(Controller().bulletsCount(), (Loadout{{Ball, 0}, {Shuriken, 2}}));
    EXPECT_EQ(game.Look().weapon, "Shuriken");
    Controller().SetActiveWeaponType(Ball);
    EXPECT_EQ(game.Look().weapon, "Shuriken");

    game.Throw({1, 0.5f});
    game.Throw({1, 0.5f});
    EXPECT_EQ(game.Look().weapon, std::nullopt);
}

TEST_F(ShotCycle, AWinningLaserIsInTheReportOfTheWin) {
    Start({{Laser, 2}});
    const auto& lamps = Controller().levelController()->lampControllers();
    // Starts at 1 to leave the first lamp lit, so that a single hit wins the level.
    for (std::size_t i = 1; i < lamps.size(); ++i) lamps[i]->BreakLamp();
    game.RunFor(0.5f);
    // Kept in a variable because the iterator found below points into it, and a temporary would be
    // gone too soon. The search result is used unchecked, so one lamp must still be on.
    const std::vector<Snapshot::Lamp> lit = game.Look().lamps;
    game.ThrowAt(std::ranges::find(lit, "On", &Snapshot::Lamp::state)->at);
    // Nothing runs between the throw and this check: the laser wins within the throw itself. That
    // is why the shot must be reported before the win.
    ASSERT_EQ(game.State(), "Pass");

    const std::vector<std::string> events = game.Journal().Events();
    // Both must be present before their order means anything, as a missing "level_complete" would
    // be found at the end and pass the comparison.
    EXPECT_THAT(events, testing::IsSupersetOf({"projectile_launched", "level_complete"}));
    EXPECT_LT(std::ranges::find(events, "projectile_launched"), std::ranges::find(events, "level_complete"));
    // Level 9 is reported as 10. One of the two lasers is used, which leaves one over.
    EXPECT_THAT(game.Journal().Events("level_complete"),
                testing::ElementsAre(R"({"level_number":"10","projectiles_used_total":"1",)"
                                     R"("Laser_used":"1","Laser_leftover":"1"})"));
}

TEST_F(ShotCycle, TheReportOfAWinNamesOnlyTheWeaponsOfThatLevel) {
    Start({{Shuriken, 1}});
    // Spends the Shuriken of the first level, whose name must not turn up in the next level's
    // report.
    game.RunOutOfShots();
    game.Back();
    game.RunUntilPopup("Skip");
    // Has to be set before the skip, which leads straight into that level.
    UseLoadout(kLevel + 1, {{Ball, 3}});
    game.Press("btnFreePressed");
    game.Throw({1, 0.5f});
    BreakEveryLamp();
    game.RunUntilState("Pass");
    // The total may be any number from 1. "Ball_used" must follow it directly and the leftover
    // must close the event, so there is no room for another weapon's name.
    EXPECT_THAT(game.Journal().Events("level_complete"),
                testing::ElementsAre(testing::ContainsRegex(
                    R"(_total":"[1-9][0-9]*","Ball_used":"1","Ball_leftover":"2"\}$)")));
}

TEST_F(ShotCycle, AnEmptyLoadoutLeavesNothingToThrow) {
    UseLoadout(kLevel, {});
    // Enters by the button and waits for the aiming line itself, as no weapon will come into hand
    // here.
    game.Press("BtnPlayPressed");
    game.RunUntil([] { return Controller().gooLineController().IsRunning(); });
    Pull({0, -2});
    game.Release();
    game.RunFor(0.5f);
    EXPECT_EQ(game.Look().weapon, std::nullopt);
    EXPECT_TRUE(game.Look().projectiles.empty());
}

}  // namespace
}  // namespace brivolt
