/*
 * Keeps a game clock for each world, moved on by one fixed step per Advance, while real and wall
 * time come from the platform's Clock.
 */
#include "engine/scene/Time.h"

#include "engine/scene/PerWorld.h"
#include "platform/Clock.h"

namespace brivolt {
namespace {

struct GameClock {
    float scale = 1;
    float delta = Time::kFrame;
    double now = 0;
    std::int64_t frame = 0;
};

}  // namespace

float Time::Delta() {
    return PerWorld<GameClock>().delta;
}

double Time::Now() {
    return PerWorld<GameClock>().now;
}

double Time::Real() {
    return Service<Clock>().RealSeconds();
}

double Time::Unix() {
    return Service<Clock>().UnixSeconds();
}

std::int64_t Time::Frame() {
    return PerWorld<GameClock>().frame;
}

float Time::Scale() {
    return PerWorld<GameClock>().scale;
}

void Time::SetScale(float scale) {
    PerWorld<GameClock>().scale = scale;
}

void Time::Advance() {
    GameClock& clock = PerWorld<GameClock>();
    // The scale is read only here, so a change made during a frame counts from the next. At 0.5 a
    // frame adds 1/120 of a second; at 0 Now() stands still while the frame number still rises.
    clock.delta = kFrame * clock.scale;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace brivolt
