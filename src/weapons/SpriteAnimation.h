#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace brivolt {

/// A flip-book that loops while it is enabled.
class SpriteAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update(float dt) override;

    std::vector<SpritePtr> _frames;
    Handle<SpriteRenderer> _spriteRenderer;
    float _frameDuration = 0.1f;
    std::size_t _currentFrame = 0;
    float _timer = 0;
};

}  // namespace brivolt
