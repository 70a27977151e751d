/*
 * Drives LevelController through lighting, pattern frames, broken batteries and choice of
 * variants, first on a small level written inline and then on the real level templates. Spawning a
 * level picks one variant for each element, SwithOnLamps lights the lamps of the chosen ones, and
 * further steps run the pattern. Results are read from the lamps' states and layers and from the
 * published energy, which is 0 when every lamp counts as lit.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Random.h"
#include "game/Layers.h"
#include "game/levels/LampBreakMeshCatalog.h"
#include "game/levels/LevelController.h"
#include "game/objects/BonusController.h"
#include "platform/Strings.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using enum LampController::LampState;

class LevelTest : public WorldTest {
protected:
    /// Two blue lamps, one rose, and an animated one that is either left or right.
    LevelController& SpawnLevel() {
        // The first element has a single variant, so Blue and Rose both show; the second shows
        // either Left or Right. That makes 2 + 1 + 1 = 4 lamps. The YAML anchor gives Left and
        // Right the same lamp, so the tests hold whichever is drawn.
        return Spawn(R"(
LevelController:
  lampsContaner: Lamps
  background: Background
  scaleLampsOnX: true
  animationFrameRate: 2
  elements:
    - variants: [{components: [{lamps: Blue, color: Blue}, {lamps: Rose, color: Rose}]}]
    - variants: [{components: [{lamps: Left}]}, {components: [{lamps: Right}]}]
children:
  - name: Background
  - name: Lamps
    children:
      - {name: Blue, children: [{SpriteRenderer: {}}, {SpriteRenderer: {}}]}
      - {name: Rose, children: [{SpriteRenderer: {}}]}
      - {name: Left, children: [&blinker {SpriteRenderer: {}, LampAnimatedController: {activeInFrame: [true, false]}}]}
      - {name: Right, children: [*blinker]}
)")
            .GetComponent<LevelController>();
    }

    // The states come in the order of lampControllers(): the two blue lamps, the rose one, then
    // the animated one at index 3.
    static std::vector<LampController::LampState> StatesIn(const LevelController& level) {
        std::vector<LampController::LampState> states;
        for (const LampController* lamp : level.lampControllers()) states.push_back(lamp->lampState());
        return states;
    }
};

TEST_F(LevelTest, LightsUpThenStepsItsPatterns) {
    LevelController& level = SpawnLevel();
    RunFor(1);
    EXPECT_THAT(StatesIn(level), ElementsAre(Off, Off, Off, Off));

    level.SwithOnLamps();
    // The bound makes a level that never gets ready fail the test instead of hanging it.
    for (int frame = 0; frame < 100 && !level.ready(); ++frame) Step();
    EXPECT_THAT(StatesIn(level), ElementsAre(On, On, On, On));
    // At 2 frames a second each pattern frame lasts 0.5 s. After 0.6 s the second frame, which is
    // false, is showing; another 0.5 s makes 1.1 s, and the pattern has wrapped round to its first
    // frame.
    RunFor(0.6f);
    EXPECT_THAT(StatesIn(level), ElementsAre(On, On, On, Off));
    const SceneObject& dark = level.lampControllers()[3]->Object();
    EXPECT_EQ(dark.Layer(), Layers::kUnlitLamps);
    EXPECT_TRUE(dark.Find("off")->IsActive());
    RunFor(0.5f);
    EXPECT_THAT(StatesIn(level), ElementsAre(On, On, On, On));

    level.lampControllers()[3]->BreakLamp();
    // One second covers both pattern frames, so a pattern that still switched the broken lamp
    // would show here.
    RunFor(1);
    EXPECT_THAT(StatesIn(level), ElementsAre(On, On, On, Broken));
}

TEST_F(LevelTest, ABatterySwitchesOffItsColourAndEnergyIsPublishedOnceAFrame) {
    std::vector<float> energies;
    // Listening starts before the level exists, so its first energy value is caught too.
    const Subscription listening = LevelController::OnEnergyPercentChanged.Subscribe(
        [&](float energy, bool) { energies.push_back(energy); });
    LevelController& level = SpawnLevel();
    level.SwithOnLamps(1, false);
    Step();

    BonusController::OnBatteryBroken.Raise(LampColor::Blue);
    // Kept below the 0.5 s of a pattern frame, so that the animated lamp is still on when the
    // states are compared.
    RunFor(0.3f);
    EXPECT_THAT(StatesIn(level), ElementsAre(Off, Off, On, On));
    EXPECT_EQ(level.lampControllers()[0]->Object().Layer(), Layers::kUnlitLamps);
    // Two of four lamps go out, which gives 0.5. A value of 0.25 in between would mean that each
    // lamp was published separately.
    EXPECT_THAT(energies, ElementsAre(1, 0, 0.5f));
}

TEST_F(LevelTest, WornLampsAllCountAsLitThoughSomeLookDark) {
    LevelController& level = Scene::Instantiate(Resources::Require<Template>("levels/menuTryAgain"))
                                 .GetComponent<LevelController>();
    level.SwithOnLamps(0.99f);
    RunFor(2);
    EXPECT_EQ(level.energyPercent(), 0);
    std::set<int> layers;
    for (const LampController* lamp : level.lampControllers()) layers.insert(lamp->Object().Layer());
    // A std::set is sorted and ElementsAre minds the order, so this also needs kLitLamps to be the
    // lower layer number.
    EXPECT_THAT(layers, ElementsAre(Layers::kLitLamps, Layers::kUnlitLamps));
}

TEST_F(LevelTest, ShowsOneVariantAtRandomAndLiftsItOnANarrowScreen) {
    PerWorld<Screen>().size = {900, 1950};
    Spawn("Camera: {}");
    std::set<bool> leftShown;
    // If both variants are equally likely, 20 draws miss one of them in about 2 of 2^20 runs.
    for (int i = 0; i < 20; ++i) {
        const SceneObject& level = SpawnLevel().Object();
        ASSERT_NE(level.Find("Left")->IsActive(), level.Find("Right")->IsActive());
        leftShown.insert(level.Find("Left")->IsActive());
        for (const char* part : {"Left", "Background"})
            EXPECT_NEAR(level.Find(part)->Position().y, 1.31f, 0.01f);
    }
    EXPECT_EQ(leftShown.size(), 2u);
}

TEST_F(LevelTest, EveryLevelLoadsInEachOfItsVariantsWithUnlitPicturesAndBreakMeshes) {
    // The names are appended directly to the file's text, so the list has to end with a line
    // break; otherwise its last level and the first menu would merge into one name.
    const std::string list = *Resources::ReadFile("levels/levelsList.txt") +
                             "levels/menuLogo\nlevels/menuTryAgain\nlevels/menuBadLuck\nlevels/menuFightOn\n"
                             "levels/menuTopNotch\nlevels/menuGoodJob\nlevels/menuWellDone";
    for (const auto name : Split(list, '\n')) {
        SCOPED_TRACE(name);
        // Each seed draws the variants anew, until every group of lamps has been shown.
        std::set<std::string> shown;
        std::set<std::string> groups;
        // Both sets start out empty and therefore equal, so without the test for empty groups the
        // loop would end before its first round.
        for (std::uint64_t seed = 1; seed <= 40 && (groups.empty() || shown != groups); ++seed) {
            Random::Seed(seed);
            SceneObject& root = Scene::Instantiate(Resources::Require<Template>(name));
            auto& level = root.GetComponent<LevelController>();
            const auto& catalog =
                Resources::Require<LampBreakMeshCatalog>(std::string(name) + "_BreakMeshCatalog");
            for (const auto& group : root.Find("Lamps")->Children()) {
                groups.insert(group->Name());
                if (group->IsActive()) shown.insert(group->Name());
            }
            for (const SpriteRenderer* lamp : root.Find("Lamps")->FindComponentsBelow<SpriteRenderer>()) {
                const Mesh* mesh = nullptr;
                ASSERT_TRUE(catalog.TryGetMesh(&root, &lamp->Object(), false, mesh));
                // Comparing the centres catches a catalog entry that belongs to another lamp's
                // picture.
                EXPECT_LT(glm::distance(mesh->Bounds().Center(), lamp->sprite()->Bounds().Center()), 0.2f);
                EXPECT_TRUE(level.SpriteWithName(lamp->sprite()->name));
            }
            EXPECT_FALSE(level.lampControllers().empty()) << seed;
            level.SwithOnLamps(1, false);
            EXPECT_TRUE(level.ready());
            EXPECT_EQ(level.energyPercent(), 0);
            root.Destroy();
            Step();
        }
        // Fails when 40 seeds were not enough, which points to a group that no variant shows.
        EXPECT_EQ(shown, groups);
    }
}

}  // namespace
}  // namespace brivolt
