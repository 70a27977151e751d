/*
 * Lends fading marks from a shared pool. Place takes one and starts its fade, whose completion
 * gives it back; ReleaseAll returns them early, and disabling a mark kills its tween.
 */
#include "weapons/BoomerangShadowController.h"

#include "engine/pool/Pooler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace brivolt {

void BoomerangShadowController::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer);
}

void BoomerangShadowController::Place(Vec3 position, float rotation) {
    Pooler* pooler = Pooler::Instance();
    if (!pooler || !pooler->HasPool(kPoolName)) return;
    pooler->Take(kPoolName, position, rotation).GetComponent<BoomerangShadowController>().Fade();
}

void BoomerangShadowController::ReleaseAll() {
    Pooler* pooler = Pooler::Instance();
    if (pooler && pooler->HasPool(kPoolName)) pooler->ReleaseAll(kPoolName);
}

void BoomerangShadowController::Fade() {
    constexpr float kFadeTime = 0.4f;
    // A reused mark still has the alpha its last fade left.
    _spriteRenderer->SetColor(kWhite);
    _fade = Tween::Fade(*_spriteRenderer, 0, kFadeTime).OnComplete([this] {
        // The pooler is looked up again because it may be gone when the fade ends.
        if (Pooler* pooler = Pooler::Instance()) pooler->Release(kPoolName, Object());
    });
}

}  // namespace brivolt
