/*
 * Sends a splinter along a straight line at a steady speed until its Tumble ends, then destroys
 * it.
 */
#include "game/effects/SplinterController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace brivolt {

void SplinterController::Describe(Fields& fields) {
    fields("directionAngle", directionAngle);
    fields("spriteRenderer", spriteRenderer);
}

void SplinterController::AnimateWithAddRotation(float addRotation) {
    // Adds to the configured angle itself, so a second call would turn the splinter further.
    directionAngle += addRotation;
    _tumble.Start(*spriteRenderer);
    _deltaPosition = {DirectionAt(directionAngle) * Random::Range(10.0f, 12.0f), 0};
    _initPosition = Object().Position();
    _activated = true;
}

void SplinterController::Update(float dt) {
    if (!_activated) return;
    if (_tumble.Advance(dt, Object(), *spriteRenderer)) {
        // Measured from the start and not added up per frame: at a speed of 12, 0.25 s puts it 3
        // units away.
        Object().SetPosition(_initPosition + _deltaPosition * _tumble.lifeTimer());
    } else {
        Object().Destroy();
    }
}

}  // namespace brivolt
