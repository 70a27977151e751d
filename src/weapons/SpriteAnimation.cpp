#include "weapons/SpriteAnimation.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void SpriteAnimation::Describe(Fields& fields) {
    fields("frames", _frames);
    fields("spriteRenderer", _spriteRenderer);
    fields("frameDuration", _frameDuration);
}

void SpriteAnimation::OnCreate() {
    if (!_frames.empty()) _spriteRenderer->SetSprite(_frames.front());
}

void SpriteAnimation::Update(float dt) {
    if (_frames.empty()) return;
    _timer += dt;
    if (_timer < _frameDuration) return;
    _timer -= _frameDuration;
    _currentFrame = (_currentFrame + 1) % _frames.size();
    _spriteRenderer->SetSprite(_frames[_currentFrame]);
}

}  // namespace brivolt
