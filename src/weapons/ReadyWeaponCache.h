#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "weapons/Loadout.h"

namespace brivolt {

/// A level's weapon objects, all made before play so that loading the next one never stalls a frame.
class ReadyWeaponCache {
public:
    /// One object per shot, and one pair of pistols. An unlimited weapon gets none.
    void Prepare(const Loadout& bullets);

    /// Null when none is ready.
    SceneObject* Take(WeaponType weaponType, Vec3 position, float rotation, SceneObject* parent);

    /// Refuses a weapon whose projectiles have been thrown. One it takes is destroyed with the rest, even if
    /// it was made elsewhere.
    bool TryReturnUnused(WeaponType weaponType, SceneObject* instance);

    /// Destroys the objects that were taken too.
    void DisposeAll();

private:
    std::map<WeaponType, std::deque<Handle<SceneObject>>> _ready;
    std::vector<Handle<SceneObject>> _all;  // made or taken back since the last disposal
};

}  // namespace brivolt
