/*
 * Moves a channel's values along an eased curve, one frame at a time. Update turns the elapsed
 * time before and after the frame into two progress factors and adds the share of the change that
 * lies between them, except that a target step ends by setting the target itself. The channel is a
 * span, not a copy, so its storage has to outlive the step. Time left over goes back to the
 * caller, for the step that follows.
 */
#include "animation/Animation2D.h"

#include <algorithm>
#include <cmath>

namespace brivolt::QZ {

Animation2D::Animation2D(AnimationType type, std::span<float> currentValues, float timeout, Easing easing,
                         std::function<void()> action, SelfAction selfAction)
    : type(type),
      easing(easing),
      timeout(timeout),
      action(std::move(action)),
      selfAction(selfAction),
      currentValues(currentValues) {}

Animation2D Animation2D::AnimationTo(std::span<float> currentValues, Values targetValues, float timeout,
                                     Easing easing) {
    Animation2D step(AnimationType::Target, currentValues, timeout, easing);
    step.targetValues = targetValues;
    return step;
}

Animation2D Animation2D::AnimationBy(std::span<float> currentValues, Values deltaValues, float timeout,
                                     Easing easing) {
    Animation2D step(AnimationType::Delta, currentValues, timeout, easing);
    step.deltaValues = deltaValues;
    return step;
}

float Animation2D::Update(float dt) {
    const float before = time;
    const float leftover = std::max(before + dt - timeout, 0.0f);
    time = std::min(before + dt, timeout);

    // With no duration the factor goes from 0 to 1 at once, and CalculateFactor is spared a
    // division by zero.
    const float f0 = timeout > 0 ? CalculateFactor(before) : 0;
    const float f1 = timeout > 0 ? CalculateFactor(time) : 1;
    for (std::size_t i = 0; i < currentValues.size(); ++i) {
        float& value = currentValues[i];
        if (type == AnimationType::Delta) {
            // The shares add up over the frames: a delta of 10 with factors 0, 0.25 and 1 gives
            // 2.5, then 7.5.
            value += deltaValues[i] * f1 - deltaValues[i] * f0;
        } else if (type == AnimationType::Target && (f0 == 1 || f1 == 1)) {
            // Landing on the target leaves no rounding error, and keeps f0 == 1 from dividing by
            // zero below.
            value = targetValues[i];
        } else if (type == AnimationType::Target) {
            // The whole way, judged by what is left of it from where the value is now.
            const float way = (targetValues[i] - value) / (1 - f0);
            // From 2.5 towards 10 with f0 0.25 and f1 0.5, way is 7.5 / 0.75 = 10, so the value
            // gains 2.5 and reaches 5.
            value += way * f1 - way * f0;
        }
    }
    return leftover;
}

float Animation2D::CalculateFactor(float elapsed) const {
    const float x = elapsed / timeout;
    // At the end x is exactly 1, which Update tests for, so it must not pass through a power.
    if (!(x < 1)) return x;
    switch (easing.ease) {
        case Ease::EaseIn: return FactorEaseIn(x, easing.rate, easing.graph);
        case Ease::EaseOut: return FactorEaseOut(x, easing.rate, easing.graph);
        case Ease::EaseInOut: return FactorEaseInOut(x, easing.rate, easing.graph);
        default: return x;
    }
}

// At x 0.5 and rate 2, Pow gives 0.25, Sqrt about 0.29 and Circle about 0.13. Sqrt and Circle
// divide by the rate; a default Easing has rate 0, but it is linear and does not get here.
float Animation2D::FactorEaseIn(float x, float rate, Graph graph) {
    switch (graph) {
        case Graph::Pow: return std::pow(x, rate);
        case Graph::Sqrt: return 1 - std::pow(1 - x, 1 / rate);
        case Graph::Circle: return 1 - std::pow(1 - std::pow(x, rate), 1 / rate);
    }
    return x;
}

// The mirror of FactorEaseIn, 1 - FactorEaseIn(1 - x) for each graph: Pow at 0.5 with rate 2 gives
// 0.75.
float Animation2D::FactorEaseOut(float x, float rate, Graph graph) {
    switch (graph) {
        case Graph::Pow: return 1 - std::pow(1 - x, rate);
        case Graph::Sqrt: return std::pow(x, 1 / rate);
        case Graph::Circle: return std::pow(1 - std::pow(1 - x, rate), 1 / rate);
    }
    return x;
}

// Two half-size curves that meet at 0.5. With Pow and rate 2, 0.25 gives 0.125 and 0.75 gives
// 0.875.
float Animation2D::FactorEaseInOut(float x, float rate, Graph graph) {
    return x < 0.5f ? 0.5f * FactorEaseIn(2 * x, rate, graph)
                    : 0.5f * (1 + FactorEaseOut(2 * x - 1, rate, graph));
}

}  // namespace brivolt::QZ
