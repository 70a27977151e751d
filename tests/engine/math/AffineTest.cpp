/*
 * Checks that a mirrored, turned placement can be undone, and that one with zero scale, which has
 * no inverse, gives the origin.
 */
#include <gtest/gtest.h>

#include "engine/math/Affine.h"

namespace brivolt {
namespace {

TEST(Affine, UndoesAMirroredTurnedPlacementAndSurvivesAFlatOne) {
    const Affine placement = Affine::From({3, -2}, 40, {-2, 0.5f});
    EXPECT_LT(glm::distance(placement.InversePoint(placement.Point({1, 7})), Vec2(1, 7)), 1e-5f);
    EXPECT_EQ(Affine::From({3, -2}, 40, {0, 0}).InversePoint({1, 7}), Vec2(0));
}

}  // namespace
}  // namespace brivolt
