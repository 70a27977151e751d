#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"

namespace brivolt {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<RectTransform>();
}

}  // namespace brivolt
