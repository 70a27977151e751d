/*
 * Runs tweens and delayed calls through stepped time and checks the values on the way, the
 * completions and the clock each call follows.
 */
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using TweenTest = WorldTest;

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheFirstOneEnded) {
    SceneObject& object = Scene::Create("piece");
    int completions = 0;
    Tween::Scale(object, 3, 0.5f);
    // Declared ahead of its value so that its own completion can kill it.
    Tween second;
    second = Tween::Scale(object, 0, 1).Delayed(0.5f).With(TweenCurve::Linear).OnComplete([&] {
        second.Kill();
        ++completions;
    });

    RunFor(0.25f);
    // The first tween is three quarters of the way from 1 to 3 at half its time. The second starts
    // from that 3 and is linear, so half its second gives 1.5.
    EXPECT_NEAR(object.LocalScale().x, 2.5f, 1e-3f);
    RunFor(0.75f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-2f);
    RunFor(1);
    EXPECT_EQ(object.LocalScale().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayedCallsKeepTheirClockAndDieWithTheirOwner) {
    std::string calls;
    SceneObject& doomed = Scene::Create("doomed");
    SceneObject& owner = Scene::Create("owner");
    Tween::After(doomed, 0.1f, [&] { calls += "x"; }).InRealTime();
    Tween::After(owner, 0.1f, [&] { calls += "g"; });
    Tween::After(owner, 0.2f, [&] { calls += "r"; }).InRealTime();
    doomed.Destroy();

    // With game time stopped just the real-time call comes due, so "r" is heard before "g" despite
    // its longer delay. The call of the destroyed owner is dropped.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(calls, "rg");
}

}  // namespace
}  // namespace brivolt
