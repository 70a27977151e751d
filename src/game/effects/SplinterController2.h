#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brivolt {

/// A piece of a stuffed ball: it leaves its parent, spins away from where that was, and shrinks to nothing.
class SplinterController2 final : public Component {
public:
    void AnimateWithAddRotation();

    void Describe(Fields& fields) override;

private:
    void OnDisable() override;

    float _flightDistance = 3;
    std::array<Tween, 3> _animationSequence;
};

}  // namespace brivolt
