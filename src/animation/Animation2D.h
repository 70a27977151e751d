#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "animation/Easing.h"

namespace brivolt::QZ {

enum class AnimationType : std::uint8_t { Undefined, Target, Delta, Delay, Action, Active };

/// What a step does to the animated object when it ends.
enum class SelfAction : std::uint8_t { None, Deactivate, Destroy };

/// One step of a thread. It changes its channel by what is due in each frame rather than setting it, so
/// that several steps, and the object's owner, can act on one channel at once.
class Animation2D {
public:
    /// As many are used as the channel has.
    using Values = std::array<float, 4>;

    Animation2D(AnimationType type, std::span<float> currentValues, float timeout, Easing easing,
                std::function<void()> action = nullptr, SelfAction selfAction = SelfAction::None);

    static Animation2D AnimationTo(std::span<float> currentValues, Values targetValues, float timeout,
                                   Easing easing);
    static Animation2D AnimationBy(std::span<float> currentValues, Values deltaValues, float timeout,
                                   Easing easing);

    /// Returns the time by which the step overran its duration.
    float Update(float dt);
    bool finished() const { return time >= timeout; }
    void Reset() { time = 0; }

    float CalculateFactor(float elapsed) const;
    static float FactorEaseIn(float x, float rate, Graph graph);
    static float FactorEaseOut(float x, float rate, Graph graph);
    static float FactorEaseInOut(float x, float rate, Graph graph);

    AnimationType type;
    Easing easing;
    float time = 0;
    float timeout;
    std::function<void()> action;
    SelfAction selfAction;
    Values targetValues{};
    Values deltaValues{};
    std::span<float> currentValues;
};

}  // namespace brivolt::QZ
