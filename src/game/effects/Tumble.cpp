/*
 * Keeps the timer, spin and fade of a short-lived piece, whose owner calls Start once and then
 * Advance each frame until it returns false.
 */
#include "game/effects/Tumble.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

void Tumble::Start(SpriteRenderer& sprite) {
    _lifeTime = Random::Range(0.3f, 0.4f);
    _lifeTimer = 0;
    _rotation = 0;
    _rotationSpeed = Random::Range(1.0f, 2.0f);
    // The sign is drawn apart from the size, so no piece spins slower than 1 either way.
    _rotationSpeed *= Random::Sign();
    sprite.SetColor(kWhite);
}

bool Tumble::Advance(float dt, SceneObject& object, SpriteRenderer& sprite) {
    _lifeTimer += dt;
    if (_lifeTimer >= _lifeTime) return false;

    // Fades late: halfway through its life the piece still has an alpha of 0.75.
    sprite.SetColor(kWhite.WithAlpha(1 - Progress() * Progress()));
    _rotation += dt * _rotationSpeed * 1000;
    object.SetRotation(_rotation);
    return true;
}

}  // namespace brivolt
