/*
 * Fades a flash sprite out and then gives its object up.
 */
#include "game/effects/LaserFlashController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "game/pools/PooledGameplayObject.h"

namespace brivolt {

void LaserFlashController::Describe(Fields& fields) {
    fields("flash", _flash);
}

void LaserFlashController::FadeOutAndDestroy(float duration) {
    // Without a sprite there is no tween whose end could remove the object, so it goes at once.
    if (!_flash) {
        Object().Destroy();
        return;
    }
    Tween::Fade(*_flash, 0, duration).OnComplete([this] {
        PooledGameplayObject::ReleaseOrDestroy(Object());
    });
}

}  // namespace brivolt
