#pragma once

#include "animation/Animator2D.h"

namespace brivolt {

/// How every control enters the screen: after a wait it runs a little past its place and settles back.
inline void SlideIn(const Component& control, Vec2 restingPosition, Vec2 overshoot, float delay) {
    QZ::Animator2D::Of(control)
        .StartAnimation()
        .Delay(delay)
        .MoveTo(restingPosition + overshoot, 0.2f, QZ::Easing::easeOut)
        .MoveTo(restingPosition, 0.1f, QZ::Easing::easeIn);
}

}  // namespace brivolt
