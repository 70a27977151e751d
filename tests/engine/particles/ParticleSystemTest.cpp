/*
 * Plays particle systems in a stepped world and checks how many particles exist, where they start
 * and when the system reports that it has stopped. Stopping only ends emission: the system stays
 * alive until its last particle has died.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using Particles = WorldTest;

TEST_F(Particles, EmitAtTheirRateAndReportOnceWhenTheLastHasDied) {
    auto& system = Spawn("ParticleSystem: {looping: true, rateOverTime: 15, lifetime: 2}")
                       .GetComponent<ParticleSystem>();
    int stops = 0;
    const Subscription notice = system.Stopped.Subscribe([&] { ++stops; });
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_TRUE(system.IsAlive());

    // No particle has reached its lifetime of 2 seconds yet, so the count is simply what the rate
    // has emitted.
    Step(62);
    EXPECT_EQ(system.Particles().size(), 15u);
    system.Stop();
    RunFor(1);
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(stops, 0);
    // Three seconds after Stop even the youngest particle is past its 2 seconds, so the notice has
    // gone out, once.
    RunFor(2);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(stops, 1);
}

TEST_F(Particles, StartOnTheShapeAndAFollowerTakesShapeColourAndCountFromItsParent) {
    SceneObject& object = Spawn(R"(
        position: [10, 0]
        ParticleSystem: {burst: 50, maxParticles: 4, startColor: "#ff0000"}
        children: [{ParticleSystem: {followsParent: true, burst: 10}}])");
    const Mesh triangle{.vertices = {{1, 1}, {2, 1}, {1, 2}}, .indices = {0, 1, 2}};
    object.GetComponent<ParticleSystem>().SetShape(&triangle);
    object.GetComponent<ParticleSystem>().Play();
    Step();

    EXPECT_EQ(object.GetComponent<ParticleSystem>().Particles().size(), 4u);
    const std::span<Particle> followers = object.Child(0).GetComponent<ParticleSystem>().Particles();
    // The burst of 50 is held to 4 by maxParticles, and the follower emits its 10 for each of
    // those.
    EXPECT_EQ(followers.size(), 40u);
    for (const Particle& particle : followers) {
        // Takes off the object's offset of 10 and the triangle's corner (1, 1), leaving a triangle
        // where x + y is at most 1.
        const Vec2 within = particle.position - Vec2(11, 1);
        EXPECT_TRUE(within.x >= 0 && within.y >= 0 && within.x + within.y <= 1.001f);
        EXPECT_EQ(particle.startColor, (Color{1, 0, 0, 1}));
    }
}

}  // namespace
}  // namespace brivolt
