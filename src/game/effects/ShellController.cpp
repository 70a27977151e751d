/*
 * Throws a casing out of the pistol and moves it under gravity until its Tumble is over, then
 * releases it. AnimateWithDirection starts the flight, and ResetForPool makes the object inert
 * until the next one.
 */
#include "game/effects/ShellController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "game/pools/PooledGameplayObject.h"

namespace brivolt {
namespace {

constexpr float kGravity = 120;

}  // namespace

void ShellController::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
}

void ShellController::AnimateWithDirection(int direction, float pistolRotation) {
    // The direction flips only the sideways part, and the whole throw is then turned with the
    // pistol.
    const Vec2 ejection{Random::Range(10.0f, 15.0f) * static_cast<float>(direction),
                        Random::Range(10.0f, 13.0f)};
    _speed = Rotated(ejection, pistolRotation);
    _tumble.Start(*spriteRenderer);
    _activated = true;
}

void ShellController::ResetForPool() {
    _tumble = {};
    _speed = {};
    _activated = false;
    if (spriteRenderer) spriteRenderer->SetColor(kWhite);
}

void ShellController::Update(float dt) {
    // Before Start the life time is zero, and Progress would divide by it.
    if (!_activated) return;
    if (!_tumble.Advance(dt, Object(), *spriteRenderer)) {
        PooledGameplayObject::ReleaseOrDestroy(Object());
        return;
    }
    Object().SetPosition(Object().Position() + Vec3(_speed * dt, 0));
    // Grows quickly at first: a quarter of the way through its life the casing is at 1.5, and it
    // nears 2 at the end.
    Object().SetLocalScale(1 + std::sqrt(_tumble.Progress()));
    // An upward speed of 12 is used up after 0.1 s.
    _speed.y -= kGravity * dt;
}

}  // namespace brivolt
