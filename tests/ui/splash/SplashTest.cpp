/*
 * Watches the splash from its fade-in to the moment it removes itself, and the game's state on
 * either side of that moment.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/Game.h"
#include "ui/splash/SplashScreenController.h"

namespace brivolt {
namespace {

// Searches only the root's direct children; null once the splash is gone, which is how the test
// sees its end.
const SplashScreenController* Splash() {
    for (const auto& child : Scene::Root().Children()) {
        if (const auto* splash = child->FindComponent<SplashScreenController>()) return splash;
    }
    return nullptr;
}

// Valid only while the splash exists.
float LogoOpacity() {
    return Splash()->Object().Find("Logo")->GetComponent<Image>().color().a;
}

TEST(Splash, HoldsTheLogoForTwoSecondsThenOpensTheStartScreen) {
    Game game({.size = {540, 1170}});
    game.RunFor(0.1f);
    EXPECT_GT(LogoOpacity(), 0);
    EXPECT_LT(LogoOpacity(), 1);
    EXPECT_NEAR(Camera::Main()->orthographicSize(), 13.455f, 0.01f);
    EXPECT_NEAR(Splash()->Object().GetComponent<Canvas>().referenceResolution().y, 2340, 0.1f);

    game.RunFor(1.8f);
    // An ASSERT, because the next line would dereference null if the splash had left early.
    ASSERT_TRUE(Splash());
    EXPECT_EQ(LogoOpacity(), 1);
    EXPECT_EQ(game.State(), "Undefined");

    game.RunUntil([] { return !Splash(); }, 1);
    EXPECT_EQ(game.State(), "Logo");
}

}  // namespace
}  // namespace brivolt
