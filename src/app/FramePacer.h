#pragma once

namespace brivolt {

/// Says when to run frames, so that there are sixty to the second on every display.
class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// How many frames are due at `now`. A slow machine catches up by a few at most; after a long gap,
    /// such as a pause, play simply goes on.
    int TakeDueFrames(double now);

    double nextFrameTime() const { return _nextFrameTime; }

private:
    double _nextFrameTime = -1e9;
};

}  // namespace brivolt
