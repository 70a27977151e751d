/*
 * Lets an animation end its effect through the RemoveSelf action.
 */
#include "game/effects/EffectController.h"

#include "engine/scene/Fields.h"
#include "game/pools/PooledGameplayObject.h"

namespace brivolt {

void EffectController::Describe(Fields& fields) {
    fields.Action("RemoveSelf", [this] { RemoveSelf(); });
}

void EffectController::RemoveSelf() {
    // Raised first, while the listeners that ResetForPool clears are still attached.
    Finished.Raise();
    PooledGameplayObject::ReleaseOrDestroy(Object());
}

}  // namespace brivolt
