#include "animation/Animator2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace brivolt::QZ {
namespace {

struct Animator2DTest : WorldTest {
    SceneObject& object =
        Spawn("{SpriteRenderer: {}, Animator2D: {animateChildren: true}, children: [{SpriteRenderer: {}}]}");
    Animator2D& animator = Animator2D::Of(object);
};

TEST(Animation2D, FollowsItsCurve) {
    const std::pair<Easing, std::array<float, 4>> curves[] = {
        {{}, {2.5f, 5, 7.5f, 10}},
        {Easing::easeIn, {0.625f, 2.5f, 5.625f, 10}},
        {Easing::easeOut, {4.375f, 7.5f, 9.375f, 10}},
        {Easing::easeInOut, {1.25f, 5, 8.75f, 10}},
        {{Ease::EaseOut, Graph::Sqrt, 2}, {5, 7.071f, 8.660f, 10}},
        {{Ease::EaseIn, Graph::Circle, 2}, {0.318f, 1.340f, 3.386f, 10}},
        {Easing(Ease::EaseIn, 0), {10, 10, 10, 10}},
    };
    for (const auto& [easing, expected] : curves) {
        std::array<float, 1> value{0};
        Animation2D step = Animation2D::AnimationTo(value, {10}, 1, easing);
        for (const float next : expected) {
            EXPECT_EQ(step.Update(0.25f), 0);
            EXPECT_NEAR(value[0], next, 1e-3f);
        }
        EXPECT_TRUE(step.finished());
    }
}

TEST_F(Animator2DTest, ATargetIsReachedWhateverElsePushesAndADeltaAddsUp) {
    animator.StartAnimation().MoveTo({10, 0}, 1, Easing::easeOut).MoveBy({0, 1}, 0.1f);
    animator.StartAnimation().MoveBy({-3, 5}, 0.5f).RotateBy(-90, 0);
    RunFor(1.2f);
    EXPECT_LT(glm::distance(object.Position(), Vec3(10, 1, 0)), 1e-5f);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 270);
    EXPECT_FALSE(animator.IsAnimating());
}

TEST_F(Animator2DTest, OneStepEndsPerFrameAndNoTimeIsLost) {
    animator.StartAnimation().FadeTo(0, 0).Deactivate();
    Step();
    EXPECT_EQ(object.Child(0).GetComponent<SpriteRenderer>().color().a, 0);
    EXPECT_TRUE(object.IsActive());
    Step();
    EXPECT_FALSE(object.IsActive());

    int passes = 0;
    animator.Activate().StartAnimation().PerformAction([&] { ++passes; }, 0.105f).RepeatTimes(3);
    Step(18);
    EXPECT_EQ(passes, 2);
    Step(1);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(animator.IsAnimating());
}

TEST_F(Animator2DTest, ACallbackMayReplaceTheThreadsAndTheFirstThreadsObjectActionWins) {
    const Handle<SceneObject> handle = object;
    bool ran = false;
    animator.StartAnimation().Deactivate();
    animator.StartAnimation().Destroy();
    animator.StartAnimation().PerformAction([&] { animator.StartAnimation(true).ScaleTo(2, 0); });
    animator.StartAnimation().PerformAction([&] { ran = true; }, 0.1f);
    Step();
    ASSERT_TRUE(handle);
    EXPECT_FALSE(object.IsActive());

    animator.Activate();
    RunFor(1);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
    EXPECT_FALSE(ran);
}

TEST_F(Animator2DTest, AStoppedAnimatorKeepsWhereItWasAndLeavesItsObjectAlone) {
    bool called = false;
    animator.StartAnimation().FadeTo(0, 1).PerformAction([&] { called = true; });
    RunFor(0.5f);
    animator.StopAllAnimations();
    const float alpha = object.GetComponent<SpriteRenderer>().color().a;
    EXPECT_NEAR(alpha, 0.5f, 0.02f);

    object.SetLocalPosition({3, 4, 0});
    RunFor(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(object.LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(object.Child(0).GetComponent<SpriteRenderer>().color().a, alpha);
}

}  // namespace
}  // namespace brivolt::QZ
