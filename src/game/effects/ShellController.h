#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/effects/Tumble.h"
#include "game/pools/IPooledGameplayResettable.h"

namespace brivolt {

/// A pistol's spent casing: it is thrown out to one side, and grows as it falls towards the player.
class ShellController final : public Component, public IPooledGameplayResettable {
public:
    /// `direction` is 1 for the right of the pistol and -1 for its left.
    void AnimateWithDirection(int direction, float pistolRotation);
    void ResetForPool() override;

    void Describe(Fields& fields) override;

private:
    void Update(float dt) override;

    Handle<SpriteRenderer> spriteRenderer;
    bool _activated = false;
    Vec2 _speed{};
    Tumble _tumble;
};

}  // namespace brivolt
