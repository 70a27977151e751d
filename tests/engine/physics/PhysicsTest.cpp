/*
 * Spawns colliders from short scene texts and asks the Physics casts and overlaps what they meet.
 * The tests change objects and query again at once, with a frame stepped only after a destruction.
 * HitsAlongX is the shared probe: it sweeps a thin circle along the x axis and counts the hits.
 */
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/AssetError.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

class PhysicsQueries : public WorldTest {
protected:
    static int HitsAlongX(ContactFilter filter = {}) {
        // The sweep runs from x = -10 to x = 10, so a collider near the origin lies in its way.
        return static_cast<int>(Physics::CastAll(Sweep::Circle({-10, 0}, 0.1f, {1, 0}, 20), filter).size());
    }
};

TEST_F(PhysicsQueries, ReportAColliderOnceAndInTheOrderOfEnabling) {
    SceneObject& far = Spawn("{position: [5, 0], CircleCollider: {radius: 1}}");
    SceneObject& near =
        Spawn("PolygonCollider: {pieces: [[0, -1, 1, -1, 0, 1]], capsules: [[2, -1, 2, 1, 0.1]]}");
    const Sweep ray = Sweep::Ray({-3, 0}, {1, 0});

    std::array<Hit, 4> hits;
    // The ray passes through both the triangle and the capsule of the second collider, yet that
    // collider fills one hit.
    ASSERT_EQ(Physics::Cast(ray, {}, hits), 2);
    EXPECT_EQ(&hits[0].collider->Object(), &far);
    // Hits come in the order of enabling, not of distance: the second one is nearer, as 0 - (-3) =
    // 3.
    EXPECT_NEAR(hits[1].distance, 3, 0.02f);
    EXPECT_EQ(&Physics::CastNearest(ray, {})->collider->Object(), &near);
    EXPECT_EQ(Physics::Cast(ray, {}, std::span(hits).first(1)), 1);
    // The far circle begins at x = 4, which is 3 from the centre at x = 1, so 2.9 misses it and
    // 3.1 reaches it.
    EXPECT_EQ(Physics::OverlapCircleAll({1, 0}, 2.9f, {}).size(), 1u);
    EXPECT_EQ(Physics::OverlapCircleAll({1, 0}, 3.1f, {}).size(), 2u);
}

TEST_F(PhysicsQueries, SeeEveryChangeAtOnce) {
    SceneObject& box = Spawn("{layer: 8, BoxCollider: {size: [1, 1]}}");
    EXPECT_EQ(HitsAlongX({1 << 8}), 1);
    box.SetLayer(9);
    EXPECT_EQ(HitsAlongX({1 << 8}), 0);
    box.GetComponent<Collider>().SetEnabled(false);
    EXPECT_EQ(HitsAlongX(), 0);
    box.GetComponent<Collider>().SetEnabled(true);
    EXPECT_EQ(HitsAlongX(), 1);
    box.SetActive(false);
    EXPECT_EQ(HitsAlongX(), 0);
    box.SetActive(true);
    box.Destroy();
    Step();
    EXPECT_EQ(HitsAlongX(), 0);
}

TEST_F(PhysicsQueries, FollowAParentThatScalesAndMirrors) {
    SceneObject& level =
        Spawn("children: [{position: [2, 0], BoxCollider: {size: [1, 1], offset: [0.5, 0]}}]");
    const auto leftSide = [] { return Physics::CastNearest(Sweep::Ray({-10, 0}, {1, 0}), {})->point.x; };
    EXPECT_FLOAT_EQ(leftSide(), 2);
    level.SetLocalScale(0);
    EXPECT_EQ(HitsAlongX(), 0);
    // The box spans x from 2 to 3; scaled by -2 it spans -6 to -4, so its left side is what used
    // to be the right.
    level.SetLocalScale({-2, 2});
    EXPECT_FLOAT_EQ(leftSide(), -6);
}

TEST_F(PhysicsQueries, RefuseAnOutlineWithHalfACorner) {
    EXPECT_THROW(Spawn("PolygonCollider: {pieces: [[0, 0, 1, 0, 1, 1, 0]]}"), AssetError);
}

}  // namespace
}  // namespace brivolt
