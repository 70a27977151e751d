/*
 * Breaks wooden planks and diamonds built from the real templates and checks what they leave in
 * the scene. Each test acts on a controller, lets time run, and then counts objects, so debris
 * that never disappears shows up as a difference. Health and gem payments are checked before any
 * step follows the hit.
 */
#include <gmock/gmock.h>

#include "audio/SoundController.h"
#include "core/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/BonusController.h"
#include "game/objects/BumperWoodenController.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using LevelObjectsTest = WorldTest;

TEST_F(LevelObjectsTest, WoodShowsItsDamageAndFallsApartOnceWithWhatSticksInIt) {
    SceneObject& level = Scene::Create("Level");
    const Handle<SceneObject> plank = Spawn("use: templates/objects/Wood3", &level);
    auto& wood = plank->GetComponent<BumperWoodenController>();
    Step();
    const Handle<SceneObject> stuck = Scene::Create("Shuriken", plank);
    SceneObject& retired = Scene::Create("Bolt", plank);
    wood.AddParticle(*stuck);
    wood.AddParticle(retired);
    // The bolt is destroyed while the plank still has it registered, so breaking the plank must
    // cope with an entry that is gone.
    retired.Destroy();
    Step();

    wood.SetHealth(wood.health() - 2);
    EXPECT_EQ(plank->GetComponent<SpriteRenderer>().sprite()->name, "obstacles_3_3");
    wood.SetHealth(wood.health() - 1);
    wood.SetHealth(wood.health() - 1);
    EXPECT_EQ(wood.health(), 0);
    Step();
    EXPECT_FALSE(plank);
    // The last 1 is the shuriken, handed over to the level when its plank vanished; the destroyed
    // bolt adds nothing.
    EXPECT_EQ(level.ChildCount(), 2 + 10 + 1);
    EXPECT_EQ(stuck->Parent(), &level);

    RunFor(2.5f);
    EXPECT_EQ(level.ChildCount(), 0);
}

TEST_F(LevelObjectsTest, ADiamondHitTwicePaysOnceAndLeavesNothingBehind) {
    const int gems = DataManager::Instance()->gemsCount();
    SoundController::Instance();  // made on first use, and not to be counted as left over
    const int objects = Scene::ObjectCount();
    auto& diamond = Spawn("use: templates/objects/Diamond").GetComponent<BonusController>();
    diamond.gemId = "4:1";
    diamond.BreakBonus(nullptr);
    // No step separates the two hits, so the diamond itself must remember that it has paid.
    diamond.BreakBonus(nullptr);
    EXPECT_EQ(DataManager::Instance()->gemsCount(), gems + 1);
    EXPECT_TRUE(DataManager::Instance()->GemCollected("4:1"));

    RunFor(2);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(LevelObjectsTest, ADiamondSparklesBrieflyEveryFewSeconds) {
    const SceneObject& sparkle = *Spawn("use: templates/objects/Diamond").Find("Sparkle");
    RunFor(1.9f);
    EXPECT_FALSE(sparkle.IsActive());
    int framesShown = 0;
    // The sparkle is still hidden at 1.9 s, so its showing is counted from the first frame.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        framesShown += sparkle.IsActive();
    }
    EXPECT_NEAR(framesShown, 8 * 3, 1);
}

}  // namespace
}  // namespace brivolt
