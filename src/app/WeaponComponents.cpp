#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace brivolt {

void RegisterWeaponComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brivolt
