/*
 * Detaches a piece from its parent and runs three tweens on it: a spin and a move together, then a
 * shrink that ends in its destruction.
 */
#include "game/effects/SplinterController2.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {

void SplinterController2::Describe(Fields& fields) {
    fields("flightDistance", _flightDistance);
}

void SplinterController2::AnimateWithAddRotation() {
    SceneObject& piece = Object();
    const Vec3 start = piece.Position();
    // The parent's position has to be read before the piece is detached. A piece without a parent
    // gets no direction, and spins where it is.
    const Vec2 direction = piece.Parent() ? Normalized(Vec2(start - piece.Parent()->Position())) : Vec2{};
    // The distance counts twice over: 3 sends a piece some 9 units.
    const float length = _flightDistance * Random::Range(0.7f * _flightDistance, 1.3f * _flightDistance);
    piece.SetParent(nullptr);

    const float flight = BulletsInLevels::StuffedBallExplosionFlyDuration();
    // The shrink waits for the length of the flight, so the piece lives for both durations added
    // up.
    _animationSequence = {
        Tween::RotateBy(piece, Random::Range(360.0f, 1000.0f), flight),
        Tween::Move(piece, start + Vec3(direction * length, 0), flight).With(TweenCurve::OutCubic),
        Tween::Scale(piece, 0, BulletsInLevels::StuffedBallExplosionScaleDuration())
            .Delayed(flight)
            .OnComplete([&piece] { piece.Destroy(); })};
}

void SplinterController2::OnDisable() {
    // The tweens act on this object, and the last one would destroy it, so none may run on once it
    // is disabled.
    for (const Tween& tween : _animationSequence) tween.Kill();
}

}  // namespace brivolt
