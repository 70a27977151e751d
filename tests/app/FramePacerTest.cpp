#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace brivolt {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnEveryDisplay) {
    for (const int refreshRate : {20, 50, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int tick = 0; tick <= 10 * refreshRate; ++tick)
            frames += pacer.TakeDueFrames(1.0 * tick / refreshRate);
        EXPECT_NEAR(frames, 600, 1) << refreshRate;
    }
}

TEST(FramePacer, CatchesUpByAFewFramesAndNotAtAllAfterAPause) {
    FramePacer pacer;
    EXPECT_EQ(pacer.TakeDueFrames(0), 1);
    EXPECT_EQ(pacer.TakeDueFrames(0.205), 4);
    EXPECT_EQ(pacer.TakeDueFrames(0.206), 0);
    EXPECT_EQ(pacer.TakeDueFrames(3600), 1);
}

}  // namespace
}  // namespace brivolt
