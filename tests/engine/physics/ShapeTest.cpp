/*
 * Checks sweeps against a Shape in two ways: by contacts worked out by hand, and by random casts
 * compared with small steps of Overlaps along the same path. Slab gives the same outline in two
 * pieces that ExpectNear and the cases hold against a block of one piece. This shows that neither
 * a seam nor the winding of a piece changes the contact.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

namespace brivolt {
namespace {

using Coordinates = std::vector<float>;

/// Four wide and two high around the origin, with a seam at x = 0 and one half wound each way.
Shape Slab() {
    Shape slab;
    slab.AddPiece(Coordinates{-2, -1, 0, -1, 0, 1, -2, 1}, 0, {});
    slab.AddPiece(Coordinates{0, -1, 0, 1, 2, 1, 2, -1}, 0, {});
    return slab;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.02f) << actual.x << ", " << actual.y;
}

TEST(Shape, ReportsTheSurfacePointAndOutwardNormal) {
    struct Case {
        const char* name;
        Sweep sweep;
        Contact contact;
    };
    // On the corner the centre passes 0.3 beside it, so with radius 0.5 it stops 0.4 below: 2 -
    // 0.4 = 1.6 travelled, normal (0.3, -0.4) / 0.5. The turned box meets the top with half its
    // diagonal, 3 - 0.707 = 2.293. A sweep that starts in contact reports distance 0, even if it
    // moves away. By the seam the answer must be the top, 0.7 away, and not the inner edge, 0.1
    // away.
    const Case cases[] = {
        {"circle", Sweep::Circle({1, -3}, 0.5f, {0, 1}, 2), {{1, -1}, {0, -1}, 1.5f}},
        {"circle on a corner", Sweep::Circle({2.3f, -3}, 0.5f, {0, 1}, 2), {{2, -1}, {0.6f, -0.8f}, 1.6f}},
        {"ray", Sweep::Ray({-9, 0.5f}, {1, 0}), {{-2, 0.5f}, {-1, 0}, 7}},
        {"box", Sweep::Box({1, 4}, {1, 1}, 45, {0, -1}, 9), {{1, 1}, {0, 1}, 2.293f}},
        {"overlapping", Sweep::Circle({1, -1.2f}, 0.5f, {0, -1}, 0.1f), {{1, -1}, {0, -1}, 0}},
        {"centre inside", Sweep::Circle({1.8f, 0}, 0.1f, {-1, 0}, 0.1f), {{2, 0}, {1, 0}, 0}},
        {"centre by the seam", Sweep::Circle({-0.1f, 0.3f}, 0.1f, {0, -1}, 0.1f), {{-0.1f, 1}, {0, 1}, 0}},
        {"ray into the surface", Sweep::Ray({1, 1}, {0.6f, -0.8f}), {{1, 1}, {0, 1}, 0}},
    };
    Shape block;
    block.AddPiece(Coordinates{-2, -1, 2, -1, 2, 1, -2, 1}, 0, {});
    for (const Case& each : cases) {
        for (const Shape& shape : {Slab(), block}) {
            SCOPED_TRACE(each.name);
            const std::optional<Contact> contact = shape.Cast(each.sweep);
            ASSERT_TRUE(contact);
            ExpectNear(contact->point, each.contact.point);
            ExpectNear(contact->normal, each.contact.normal);
            EXPECT_NEAR(contact->distance, each.contact.distance, 0.02f);
        }
    }
}

TEST(Shape, AReflectedRayDoesNotHitTheSurfaceItLeaves) {
    // Angles from -175 to -5 degrees all point downwards, so the ray comes from above.
    for (float degrees = -175; degrees < 0; degrees += 5) {
        const Vec2 direction = DirectionAt(degrees);
        // The ray starts 9 units back from (0, 1), the place where the seam meets the top. Its
        // reflection starts on the surface itself and must get away without a new hit.
        const std::optional<Contact> contact =
            Slab().Cast(Sweep::Ray(Vec2(0, 1) - direction * 9.0f, direction));
        ASSERT_TRUE(contact) << degrees;
        EXPECT_FALSE(Slab().Cast(Sweep::Ray(contact->point, glm::reflect(direction, contact->normal))))
            << degrees;
    }
}

TEST(Shape, CastsAgreeWithSteppingAlongThePath) {
    Coordinates dozen;
    for (int corner = 0; corner < 12; ++corner) {
        const Vec2 at = DirectionAt(corner * 30.0f);
        dozen.insert(dozen.end(), {at.x, at.y});
    }
    const Affine mirrored = Affine::From({0.5f, 0}, 20, {-1.2f, 1.2f});
    // A shape of one piece takes shorter ways.
    Shape single;
    single.AddPiece(dozen, 0, mirrored);
    Shape shape = single;
    // Two points with a radius make a capsule, and the single point below makes a circle, so the
    // three kinds of piece overlap in one shape.
    shape.AddPiece(Coordinates{0, 0, 2, 2}, 0.1f, mirrored);
    shape.AddPiece(Coordinates{-2, -1}, 0.4f, mirrored);

    // The fixed seed repeats the same casts, so the attempt number in a failure can be looked up
    // again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> share(0, 1);
    for (int attempt = 0; attempt < 4000; ++attempt) {
        // The first 2000 attempts use the shape of three pieces, the others the single polygon.
        if (attempt == 2000) shape = single;
        const Vec2 origin{share(random) * 8 - 4, share(random) * 8 - 4};
        const float radius = 0.05f + share(random) / 2;
        const Sweep sweep = Sweep::Circle(origin, radius, DirectionAt(share(random) * 360), 3);
        const std::optional<Contact> contact = shape.Cast(sweep);
        // Up to the contact, or over the full length without one, the circle must touch nothing.
        // The radius is 0.01 smaller to allow for rounding.
        for (float at = 0; at < (contact ? contact->distance : sweep.length); at += 0.02f) {
            ASSERT_FALSE(shape.Overlaps(origin + sweep.direction * at, radius - 0.01f)) << attempt;
        }
        // This relation needs a circle that starts clear. At distance 0 the centre may be nearer
        // to the surface than the radius, and point plus normal times radius would not give the
        // origin.
        if (contact && contact->distance > 0) {
            ExpectNear(contact->point + contact->normal * radius,
                       origin + sweep.direction * contact->distance);
        }
    }
}

}  // namespace
}  // namespace brivolt
