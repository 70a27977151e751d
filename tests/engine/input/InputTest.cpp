#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace brivolt {
namespace {

/// One letter a frame: began, held, ended, cancelled or nothing.
std::string Frames(Input& input, int count) {
    std::string seen;
    for (int frame = 0; frame < count; ++frame) {
        input.BeginFrame();
        seen += input.touchBegan()       ? 'b'
                : input.touchHeld()      ? 'h'
                : input.touchCancelled() ? 'c'
                : input.touchEnded()     ? 'e'
                                         : '.';
    }
    return seen;
}

TEST(Input, SpreadsADoubleTapWithinOneFrameOverFour) {
    Input input;
    for (const float x : {10.0f, 20.0f}) {
        input.FingerDown({x, 0});
        input.FingerMoved({x + 1, 0});
        input.FingerUp();
    }
    EXPECT_EQ(Frames(input, 1), "b");
    EXPECT_EQ(input.touchPosition().x, 10);
    EXPECT_EQ(Frames(input, 4), "ebe.");
    EXPECT_EQ(input.touchPosition().x, 21);
}

TEST(Input, ACancelledTouchEndsOnceAndIsNoLongerCaught) {
    Input input;
    input.FingerDown({});
    EXPECT_EQ(Frames(input, 2), "bh");
    input.CatchTouch();
    input.CancelTouch();
    input.FingerUp();
    EXPECT_EQ(Frames(input, 2), "c.");
    EXPECT_FALSE(input.touchCaught());
}

TEST(Input, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {false, true}) {
        Input input;
        input.SetMultiTouchEnabled(multiTouch);
        input.FingerDown({1, 1}, 1);
        input.FingerDown({2, 2}, 2);
        input.FingerUp(2);
        EXPECT_EQ(Frames(input, 4), multiTouch ? "bcbe" : "bhhh");
    }
}

}  // namespace
}  // namespace brivolt
