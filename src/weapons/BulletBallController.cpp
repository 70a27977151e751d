/*
 * Adds a spread by index to the inherited throw, then drops the shadow; the flight itself is the
 * base class's.
 */
#include "weapons/BulletBallController.h"

namespace brivolt {

void BulletBallController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                 bool playStartHaptic) {
    BulletController::Throw(Fanned(trowDirection, index, kOffsetAngle), speedFactor, index, rotateToDefault,
                            playStartHaptic);
    DropShadow();
}

}  // namespace brivolt
