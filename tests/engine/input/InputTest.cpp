/*
 * Sends finger events to the input and records, one letter a frame, what game code would see.
 * Events that arrive together are spread over frames, so that no beginning or end of a touch is
 * lost.
 */
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using InputTest = WorldTest;

/// One letter a frame: began, held, ended, cancelled or nothing.
std::string Frames(Input& input, int count) {
    std::string seen;
    for (int frame = 0; frame < count; ++frame) {
        World::Current().Step();
        seen += input.touchBegan()       ? 'b'
                : input.touchHeld()      ? 'h'
                : input.touchCancelled() ? 'c'
                : input.touchEnded()     ? 'e'
                                         : '.';
    }
    return seen;
}

TEST_F(InputTest, SpreadsADoubleTapWithinOneFrameOverFour) {
    Input& input = PerWorld<Input>();
    for (const float x : {10.0f, 20.0f}) {
        input.FingerDown({x, 0});
        input.FingerMoved({x + 1, 0});
        input.FingerUp();
    }
    EXPECT_EQ(Frames(input, 1), "b");
    // The move to 11 came before this frame, yet the touch begins where the finger went down.
    EXPECT_EQ(input.touchPosition().x, 10);
    EXPECT_EQ(Frames(input, 4), "ebe.");
    EXPECT_EQ(input.touchPosition().x, 21);
}

TEST_F(InputTest, ACancelledTouchEndsOnceAndIsNoLongerCaught) {
    Input& input = PerWorld<Input>();
    input.FingerDown({});
    EXPECT_EQ(Frames(input, 2), "bh");
    input.CatchTouch();
    input.CancelTouch();
    input.FingerUp();
    // The finger lifting after the cancel adds no second ending.
    EXPECT_EQ(Frames(input, 2), "c.");
    EXPECT_FALSE(input.touchCaught());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Input& input = PerWorld<Input>();
        input.SetMultiTouchEnabled(multiTouch);
        input.FingerDown({1, 1}, 1);
        input.FingerDown({2, 2}, 2);
        input.FingerUp(2);
        // With multi-touch, the second finger cancels the first touch and begins its own. Without
        // it, the second finger is ignored, even its lifting, and the first stays held.
        EXPECT_EQ(Frames(input, 4), multiTouch ? "bcbe" : "bhhh");
    }
}

}  // namespace
}  // namespace brivolt
