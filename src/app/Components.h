/*
 * Fills a registry with the program's component types, one function per group. RegisterComponents
 * is the way in for all five groups, so callers need not change when a group gains a type.
 */
#pragma once

namespace brivolt {

// Declaring the class is enough here, since the registry is just passed on by reference.
class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);
void RegisterGameComponents(ComponentRegistry& registry);
void RegisterWeaponComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterServiceComponents(ComponentRegistry& registry);

/// Every component that a scene or template may name.
inline void RegisterComponents(ComponentRegistry& registry) {
    // A new group needs its own call here as well as a declaration above.
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    RegisterWeaponComponents(registry);
    RegisterUiComponents(registry);
    RegisterServiceComponents(registry);
}

}  // namespace brivolt
