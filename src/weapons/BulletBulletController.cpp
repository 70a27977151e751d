/*
 * Turns the bullet's pictures to follow its velocity on top of the inherited flight. The check
 * runs after the throw and after each flight update, so a bounce shows in the same frame.
 */
#include "weapons/BulletBulletController.h"

#include <fmt/format.h>

#include "core/Log.h"

namespace brivolt {

void BulletBulletController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                   bool playStartHaptic) {
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    DropShadow();
    UpdateRotation();
}

void BulletBulletController::UpdateActiveBullet(float dt) {
    BulletController::UpdateActiveBullet(dt);
    UpdateRotation();
}

void BulletBulletController::UpdateRotation() {
    // Between bounces the velocity stays the same, and neither the log nor the pictures are
    // touched.
    if (_moveSpeedVector == prevSpeedVector) return;
    prevSpeedVector = _moveSpeedVector;
    // Flying up gives 0, flying right gives -90.
    const float angle = AngleOf({_moveSpeedVector.y, -_moveSpeedVector.x});  // from straight up

    // Formatted in place, as a bounce must not allocate.
    fmt::memory_buffer line;
    fmt::format_to(fmt::appender(line), "UpdateRotation: {}", angle);
    Log::Yellow({line.data(), line.size()});
    TurnPictures(angle);
}

void BulletBulletController::ResetForPool() {
    BulletController::ResetForPool();
    // Clearing it makes the next throw turn the pictures again, even at the same velocity as the
    // last.
    prevSpeedVector = {};
    TurnPictures(0);
}

}  // namespace brivolt
