/*
 * Turns clock readings into a count of fixed steps. The time of the next frame is the state kept
 * between calls.
 */
#include "app/FramePacer.h"

namespace brivolt {
namespace {

constexpr int kMostFramesAtOnce = 4;
constexpr double kLongGapSeconds = 0.25;

}  // namespace

int FramePacer::TakeDueFrames(double now) {
    // The first call always lands here, because the start value lies far in the past; it then
    // yields exactly one frame.
    if (now - _nextFrameTime > kLongGapSeconds) _nextFrameTime = now;

    int frames = 0;
    // The time moves past now even when the count is cut. A gap of 0.2 seconds makes about 13
    // frames due, 4 are returned and the rest are dropped, not owed to the next call.
    for (; _nextFrameTime <= now; _nextFrameTime += kFrameSeconds) ++frames;
    return frames < kMostFramesAtOnce ? frames : kMostFramesAtOnce;
}

}  // namespace brivolt
