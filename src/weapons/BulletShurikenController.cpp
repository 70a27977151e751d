/*
 * Adds a spin to the base bullet. Throw starts the spin with the throw's speed factor, and each
 * active update runs the base update first and then turns the pictures by what the spin advanced.
 */
#include "weapons/BulletShurikenController.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void BulletShurikenController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    _spin.DescribeIn(fields);
}

void BulletShurikenController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                     bool playStartHaptic) {
    _spin.Start(speedFactor);
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    DropShadow();
}

void BulletShurikenController::UpdateActiveBullet(float dt) {
    BulletController::UpdateActiveBullet(dt);
    TurnPictures(_spin.Advance(dt));
}

}  // namespace brivolt
