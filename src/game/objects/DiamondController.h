/*
 * Declares a timed sprite effect whose state is a countdown and a fractional frame number, both
 * moved on by Update.
 */
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// Makes a diamond sparkle every few seconds.
class DiamondController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update(float dt) override;

    void ShowFrame();

    Handle<SceneObject> _effect;
    Handle<SpriteRenderer> _effectSpriteRenderer;
    std::vector<SpritePtr> _effectSprites;
    float _effectCooldown = 0;
    // Kept as a fraction so that short updates add up; ShowFrame cuts it down to an index.
    float _effectFrame = 0;
};

}  // namespace brivolt
