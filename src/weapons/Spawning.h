#pragma once

#include <string_view>

#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/pools/GameplayPoolRegistry.h"

namespace brivolt {

/// An active object from the pool, or failing that a copy of `fallback`, a template or a scene object.
/// Null without either.
template <class Original>
SceneObject* SpawnOrCopy(std::string_view poolName, const Original* fallback, Vec3 position,
                         float rotation = 0, SceneObject* parent = nullptr) {
    SceneObject* object = GameplayPoolRegistry::Spawn(poolName, position, rotation, parent);
    if (!object && fallback) object = &Scene::Instantiate(*fallback, position, rotation, parent);
    if (object) object->SetActive(true);
    return object;
}

/// The same, placed and turned as its new parent is.
template <class Original>
SceneObject* SpawnUnder(SceneObject& parent, std::string_view poolName, const Original* fallback) {
    return SpawnOrCopy(poolName, fallback, parent.Position(), parent.Rotation(), &parent);
}

}  // namespace brivolt
