#pragma once

#include <cstdint>

namespace brivolt {

/// The three clocks: game time, which the time scale slows or stops; real time; and the wall clock.
class Time {
public:
    /// Every frame stands for this long, whatever the display does.
    static constexpr float kFrame = 1.0f / 60;

    /// Game time of this frame.
    static float Delta();
    static double Now();
    static double Real();
    static double Unix();

    /// The number of the frame being run; 0 before the first.
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class World;

    static void Advance();
};

}  // namespace brivolt
