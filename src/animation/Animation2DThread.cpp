/*
 * Queues steps and plays them in order on the channels shared with the animator. The builders
 * append through AddAnimation, and the first step appended makes the thread runnable. In each
 * frame UpdateAnimations advances the current step and, when it ends, leaves its action and self
 * action for the animator to collect, then moves to the next step, starts another cycle or ends
 * the thread. An ended thread has no active step, which is how the animator knows to take it out;
 * Restart makes it fit for reuse.
 */
#include "animation/Animation2DThread.h"

namespace brivolt::QZ {

// The empty span leaves Update nothing to change, so the step just lets time pass.
Animation2DThread& Animation2DThread::Delay(float delay) {
    return AddAnimation({AnimationType::Delay, {}, delay, Easing::linear});
}

Animation2DThread& Animation2DThread::PerformAction(std::function<void()> action, float afterDelay) {
    // The delay is dropped as well, so the steps before and after follow each other without a
    // wait.
    if (!action) return *this;
    return AddAnimation({AnimationType::Action, {}, afterDelay, Easing::linear, std::move(action)});
}

Animation2DThread& Animation2DThread::Deactivate(float afterDelay) {
    return AddAnimation(
        {AnimationType::Active, {}, afterDelay, Easing::linear, nullptr, SelfAction::Deactivate});
}

// The animator carries this out after it has written the values and run the frame's callbacks, not
// at the moment the step ends.
Animation2DThread& Animation2DThread::Destroy(float afterDelay) {
    return AddAnimation(
        {AnimationType::Active, {}, afterDelay, Easing::linear, nullptr, SelfAction::Destroy});
}

// The remaining target values are zero and go unread, since the channel's span has two. The way to
// go is measured while the step runs, not here.
Animation2DThread& Animation2DThread::MoveTo(Vec2 targetPosition, float animationTime, Easing easing) {
    return AddAnimation(Animation2D::AnimationTo(_channels.position, {targetPosition.x, targetPosition.y},
                                                 animationTime, easing));
}

Animation2DThread& Animation2DThread::MoveBy(Vec2 deltaPosition, float animationTime, Easing easing) {
    return AddAnimation(Animation2D::AnimationBy(_channels.position, {deltaPosition.x, deltaPosition.y},
                                                 animationTime, easing));
}

Animation2DThread& Animation2DThread::ScaleTo(float targetScale, float animationTime, Easing easing) {
    return ScaleTo(Vec2(targetScale), animationTime, easing);
}

Animation2DThread& Animation2DThread::ScaleTo(Vec2 targetScale, float animationTime, Easing easing) {
    return AddAnimation(
        Animation2D::AnimationTo(_channels.scale, {targetScale.x, targetScale.y}, animationTime, easing));
}

Animation2DThread& Animation2DThread::ScaleBy(float deltaScale, float animationTime, Easing easing) {
    return ScaleBy(Vec2(deltaScale), animationTime, easing);
}

Animation2DThread& Animation2DThread::ScaleBy(Vec2 deltaScale, float animationTime, Easing easing) {
    return AddAnimation(
        Animation2D::AnimationBy(_channels.scale, {deltaScale.x, deltaScale.y}, animationTime, easing));
}

Animation2DThread& Animation2DThread::ResizeTo(Vec2 targetSize, float animationTime, Easing easing) {
    return AddAnimation(
        Animation2D::AnimationTo(_channels.size, {targetSize.x, targetSize.y}, animationTime, easing));
}

Animation2DThread& Animation2DThread::ResizeBy(Vec2 deltaSize, float animationTime, Easing easing) {
    return AddAnimation(
        Animation2D::AnimationBy(_channels.size, {deltaSize.x, deltaSize.y}, animationTime, easing));
}

Animation2DThread& Animation2DThread::FadeTo(float alpha, float animationTime, Easing easing) {
    // Red, green and blue are taken while the chain is being built. On a white object, FadeTo(red)
    // followed by FadeTo(0) in one chain therefore heads back to white as it fades.
    return FadeTo({_channels.color[0], _channels.color[1], _channels.color[2], alpha}, animationTime, easing);
}

Animation2DThread& Animation2DThread::FadeTo(Color targetColor, float animationTime, Easing easing) {
    return AddAnimation(Animation2D::AnimationTo(_channels.color,
                                                 {targetColor.r, targetColor.g, targetColor.b, targetColor.a},
                                                 animationTime, easing));
}

// The target is not turned into the shortest way round: from 350, a target of 10 is reached by
// turning back 340 degrees.
Animation2DThread& Animation2DThread::RotateTo(float targetRotation, float animationTime, Easing easing) {
    return AddAnimation(
        Animation2D::AnimationTo(_channels.rotation, {targetRotation}, animationTime, easing));
}

// A delta is not disturbed when the animator wraps the angle: 350 and 20 more is written as 370
// and read back as 10.
Animation2DThread& Animation2DThread::RotateBy(float deltaRotation, float animationTime, Easing easing) {
    return AddAnimation(Animation2D::AnimationBy(_channels.rotation, {deltaRotation}, animationTime, easing));
}

Animation2DThread& Animation2DThread::RepeatTimes(int value) {
    cycles = value;
    return *this;
}

// A thread that is already running just gets longer. The vector may move its steps, so a pointer
// from activeAnimation must not be kept across this call.
Animation2DThread& Animation2DThread::AddAnimation(Animation2D step) {
    animations.push_back(std::move(step));
    if (activeAnimationIndex < 0) activeAnimationIndex = 0;
    return *this;
}

Animation2D* Animation2DThread::activeAnimation() {
    const bool running = activeAnimationIndex >= 0 && activeAnimationIndex < std::ssize(animations);
    return running ? &animations[activeAnimationIndex] : nullptr;
}

// The actions and the self action need no reset, as the animator empties both after each update.
void Animation2DThread::Restart(int id) {
    _id = id;
    cycles = 1;
    deltaTime = 0;
    animations.clear();
    activeAnimationIndex = -1;
}

void Animation2DThread::UpdateAnimations(float dt) {
    Animation2D* step = activeAnimation();
    if (!step) return;
    // A step of 0.2 s at 0.15 s a frame ends 0.1 s over in the second frame, so the next step gets
    // 0.25 s in the third.
    deltaTime = step->Update(deltaTime + dt);
    if (!step->finished()) return;

    // Copied rather than moved, because another cycle needs the action again.
    if (step->action) actions.push_back(step->action);
    selfAction = step->selfAction;
    if (++activeAnimationIndex < std::ssize(animations)) return;

    // With 3 cycles the count goes to 2, 1 and 0, so the steps play three times in all. At 0 or
    // less the first test fails and nothing is counted down.
    if (cycles > 0 && --cycles == 0) {
        activeAnimationIndex = -1;
        return;
    }
    activeAnimationIndex = 0;
    // Reset rewinds the time alone. In the next cycle a MoveBy goes on from where it stopped,
    // while a MoveTo has no way left to go unless something else has moved the object.
    for (Animation2D& each : animations) each.Reset();
}

}  // namespace brivolt::QZ
