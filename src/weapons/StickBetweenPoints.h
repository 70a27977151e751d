#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// Stretches its sprite, lengthways along x, from one point in the world to another.
class StickBetweenPoints : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 pointA{};
    Vec2 pointB{};

private:
    void LateUpdate(float dt) override;

    Handle<SpriteRenderer> spriteRenderer;
};

}  // namespace brivolt
