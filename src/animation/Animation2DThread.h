#pragma once

#include <array>
#include <functional>
#include <vector>

#include "animation/Animation2D.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace brivolt::QZ {

inline constexpr float DEFAULT_ANIMATION_TIME = 0.2f;

/// An animator's current values, shared by all its threads.
struct Channels {
    std::array<float, 2> position{};
    std::array<float, 2> scale{};
    std::array<float, 2> size{};
    std::array<float, 4> color{};
    std::array<float, 1> rotation{};
};

/// Steps that run one after another, at most one ending per frame. Each builder appends one. Keep the
/// reference only for chaining: the animator reuses a thread that has ended.
class Animation2DThread {
public:
    using Self = Animation2DThread;

    explicit Animation2DThread(Channels& channels) : _channels(channels) {}

    Self& Delay(float delay = DEFAULT_ANIMATION_TIME);
    /// An empty action appends nothing.
    Self& PerformAction(std::function<void()> action, float afterDelay = 0);
    Self& Deactivate(float afterDelay = 0);
    Self& Destroy(float afterDelay = 0);

    Self& MoveTo(Vec2 targetPosition, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& MoveBy(Vec2 deltaPosition, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ScaleTo(float targetScale, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ScaleTo(Vec2 targetScale, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ScaleBy(float deltaScale, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ScaleBy(Vec2 deltaScale, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ResizeTo(Vec2 targetSize, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& ResizeBy(Vec2 deltaSize, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    /// Heads for the red, green and blue that the animator last saw.
    Self& FadeTo(float alpha, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& FadeTo(Color targetColor, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& RotateTo(float targetRotation, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});
    Self& RotateBy(float deltaRotation, float animationTime = DEFAULT_ANIMATION_TIME, Easing easing = {});

    Self& CycleAnimation() { return RepeatTimes(-1); }
    /// 0 or less repeats for ever.
    Self& RepeatTimes(int value);

    Self& AddAnimation(Animation2D step);

    int id() const { return _id; }
    /// Null when no step is running.
    Animation2D* activeAnimation();

private:
    friend class Animator2D;

    void Restart(int id);
    void UpdateAnimations(float dt);

    int _id = 0;
    int cycles = 1;
    float deltaTime = 0;  // what the last step overran, owed to the next
    std::vector<Animation2D> animations;
    std::vector<std::function<void()>> actions;  // of steps that ended in this frame
    SelfAction selfAction = SelfAction::None;
    Channels& _channels;
    int activeAnimationIndex = -1;
};

}  // namespace brivolt::QZ
