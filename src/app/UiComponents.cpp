#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace brivolt {

void RegisterUiComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brivolt
