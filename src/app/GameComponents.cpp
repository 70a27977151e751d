#include "animation/Animator2D.h"
#include "app/Components.h"
#include "core/ColorManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/pools/PooledGameplayObject.h"

namespace brivolt {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Add<QZ::Animator2D>();
    registry.Add<ColorManager>();
    registry.Add<PooledGameplayObject>();
}

}  // namespace brivolt
