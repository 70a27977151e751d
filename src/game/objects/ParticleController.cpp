/*
 * Drops a piece under gravity with a random spin once `Activate` has been called; until then
 * `Update` leaves it where it is.
 */
#include "game/objects/ParticleController.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {
namespace {

constexpr float kGravity = 15;
constexpr float kLowestY = -20;

}  // namespace

void ParticleController::Activate() {
    _active = true;
    _moveSpeed = {Random::Range(-2.0f, 2.0f), Random::Range(-3.0f, 3.0f), 0};
    _rotationSpeed = Random::Range(-200.0f, 200.0f);
}

void ParticleController::Update(float dt) {
    if (!_active) return;
    SceneObject& piece = Object();
    // Speed changes before position, so the new speed already counts in this step: with dt 0.02, y
    // speed falls by 0.3 and the piece moves by the lowered value.
    _moveSpeed.y -= kGravity * dt;
    piece.SetPosition(piece.Position() + _moveSpeed * dt);
    piece.SetRotation(piece.Rotation() + _rotationSpeed * dt);
    if (piece.Position().y < kLowestY) piece.Destroy();
}

}  // namespace brivolt
