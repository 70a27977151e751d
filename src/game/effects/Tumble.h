#pragma once

namespace brivolt {

class SceneObject;
class SpriteRenderer;

/// The short life that shells and splinters share: a fast spin either way, while they fade.
class Tumble {
public:
    void Start(SpriteRenderer& sprite);

    /// False, with nothing turned or faded, once the life is over.
    bool Advance(float dt, SceneObject& object, SpriteRenderer& sprite);

    float lifeTimer() const { return _lifeTimer; }
    float Progress() const { return _lifeTimer / _lifeTime; }

private:
    float _lifeTime = 0;
    float _lifeTimer = 0;
    float _rotation = 0;
    float _rotationSpeed = 0;  // thousands of degrees per second
};

}  // namespace brivolt
