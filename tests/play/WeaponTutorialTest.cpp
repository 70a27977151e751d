// The weapon tutorial of the second and third levels, gentle and strict.

#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "play/HudHelpers.h"
#include "play/PlayHelpers.h"
#include "remote_assignment/VantroSettingsPathResolver.h"
#include "support/ServedGame.h"
#include "support/UseLoadout.h"

namespace brivolt {
namespace {

using testing::IsEmpty;

// The number of steps completed: 1 after the shuriken and 2 after the bomb.
int TutorialStage() {
    return DataManager::Instance()->TutorialStage();
}

TEST(WeaponTutorial, PointsAtTheShurikenThenAtTheBombAndTheOtherButtonsWaitForThem) {
    using enum WeaponType;
    Game game({.level = 1});
    UseLoadout(1, {{Ball, 5}, {Shuriken, 3}, {Arrows, 2}});
    game.StartLevel();
    // Arrows are in the loadout and could be chosen otherwise. The press is ignored while the step
    // waits for the Shuriken, so the Ball stays in hand.
    game.Press("ButtonBulletPressed", Arg(Arrows));
    EXPECT_EQ(game.Look().weapon, "Ball");
    game.RunFor(1);
    ASSERT_TRUE(Hud().TutorialHandVisible());
    // From the side, and wholly on the screen although the button is the lowest one.
    const auto pointsAt = [](WeaponType type) {
        const Vec3 hand = Scene::Root().Find("HudTutorialHand")->Position();
        const Rect drawn = Scene::Root().Find("HudTutorialHand/Hand")->GetComponent<Image>().WorldBounds();
        const Rect screen = Scene::Root().Find("Canvas")->GetComponent<Canvas>().View();
        return glm::distance(Vec2(hand), Vec2(ButtonOf(type).Position()) - Vec2(150, 0)) < 0.01f &&
               screen.Contains(drawn.min) && screen.Contains(drawn.max);
    };
    EXPECT_TRUE(pointsAt(Shuriken));

    game.Press("ButtonBulletPressed", Arg(Shuriken));
    EXPECT_EQ(TutorialStage(), 1);
    EXPECT_EQ(game.Look().weapon, "Shuriken");
    game.RunFor(0.5f);
    EXPECT_FALSE(Hud().TutorialHandVisible());
    // The same press that was ignored before now works, because the step is done.
    game.Press("ButtonBulletPressed", Arg(Arrows));
    EXPECT_EQ(game.Look().weapon, "Arrows");

    // Wins the level to reach the next one, where the second step is taught. Its loadout has to be
    // set before that level starts.
    BreakEveryLamp();
    game.RunUntilState("Pass");
    RunUntilScreenSettles(game);
    UseLoadout(2, {{Ball, 5}, {Bomb, 3}});
    game.StartLevel();
    game.RunFor(1.2f);
    EXPECT_TRUE(Hud().TutorialHandVisible());
    EXPECT_TRUE(pointsAt(Bomb));
    game.Press("ButtonBulletPressed", Arg(Bomb));
    EXPECT_EQ(TutorialStage(), 2);
}

TEST(WeaponTutorial, AGentleStepIsCompletedByTheFirstShotOfAnyKindForGood) {
    Game game({.level = 1});
    game.StartLevel();
    // The throw uses whatever is in hand, without a tap on any weapon button.
    game.Throw({1, 0.5f});
    EXPECT_EQ(TutorialStage(), 1);
    game.RunFor(1.5f);
    EXPECT_FALSE(Hud().TutorialHandVisible());

    // The completed step must be saved. The level is still 1 afterwards, so the hand stays away
    // because of the stage and not because another level is on.
    game.Restart();
    game.StartLevel();
    EXPECT_EQ(game.Level(), 1);
    game.RunFor(1.5f);
    EXPECT_FALSE(Hud().TutorialHandVisible());
}

/// Where the assignment service makes the tutorial strict, as this peer's seeds do.
void AwaitStrictTutorial(ServedGame& game) {
    game.WaitFor([] { return VantroSettingsPathResolver::Instance()->IsReady(); });
    ASSERT_TRUE(VantroSettingsPathResolver::Instance()->BlockTutorialShot());
    game.Press("BtnPlayPressed");
    game.WaitFor([] { return GameController::Instance()->IsPlaying(); });  // the level waits for its seed
}

TEST(WeaponTutorial, AStrictStepHoldsTheAimingLineUntilTheShurikenIsPickedInTheSpotlight) {
    // Outlives the game, being declared first, so it can answer until the game has ended.
    AssignmentPeer peer;
    ServedGame game(peer.url(), {.level = 1});
    AwaitStrictTutorial(game);
    EXPECT_FALSE(game.Look().playable);
    // The button cannot be pressed yet, neither before the hand appears nor at the moment it does.
    EXPECT_FALSE(game.FindButton("ButtonBulletPressed", Arg(WeaponType::Shuriken)));
    game.RunUntil([&] { return Hud().TutorialHandVisible(); });
    EXPECT_FALSE(game.FindButton("ButtonBulletPressed", Arg(WeaponType::Shuriken)))
        << "as the hole closes in";

    const Vec2 anchor = game.Look().anchor;
    // A pull of 200 pixels straight down from the anchor, as for a throw, but the line is held and
    // nothing flies.
    game.Drag(anchor, anchor + Vec2(0, 200));
    game.Release();
    EXPECT_THAT(game.Look().projectiles, IsEmpty());

    // Picking the weapon completes the step by itself, with no shot needed. It also releases the
    // line and the other input.
    game.Press("ButtonBulletPressed", Arg(WeaponType::Shuriken));
    EXPECT_EQ(TutorialStage(), 1);
    game.RunUntilPlayable();
    EXPECT_EQ(game.Look().weapon, "Shuriken");
    EXPECT_FALSE(Hud().BlockTutorialInput());
}

TEST(WeaponTutorial, AStrictStepWithoutItsShaderIsTaughtAsAGentleOne) {
    AssignmentPeer peer;
    // An asset changed to nullopt is one that the game does not find. The peer still asks for the
    // strict tutorial, so only the absent shader makes the difference.
    ServedGame game(peer.url(),
                    {.level = 1, .changedAssets = {{"Shaders/TutorialSpotlight.glsl", std::nullopt}}});
    AwaitStrictTutorial(game);
    // Playable without any weapon being picked, which the strict step would not allow.
    game.RunUntilPlayable();
    game.RunFor(1);
    EXPECT_TRUE(Hud().TutorialHandVisible());
    // As in the gentle tutorial, a shot completes the step although the hand was pointing at a
    // button.
    game.Throw({1, 0.5f});
    EXPECT_EQ(TutorialStage(), 1);
}

}  // namespace
}  // namespace brivolt
