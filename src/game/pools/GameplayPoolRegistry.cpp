/*
 * Lends pooled objects by pool name and keeps two tallies for each name: how many are out and the
 * largest fill requested. `PrepareForLevel` fills the pools first, `Spawn` then takes an object
 * and has its `PooledGameplayObject` reset and start it, and `Release` runs the opposite reset
 * before handing it back. Pool access goes through `PoolerOf`, so a missing pooler or pool turns a
 * call into a no-op or a null result. The tallies are held through `PerWorld`.
 */
#include "game/pools/GameplayPoolRegistry.h"

#include <map>

#include "engine/pool/Pooler.h"
#include "engine/resources/Template.h"
#include "engine/scene/PerWorld.h"
#include "game/GameController.h"
#include "game/pools/PooledGameplayObject.h"
#include "weapons/Loadout.h"

namespace brivolt {
namespace {

// Counters that start at 0 on first use of a name. The transparent comparator lets `find` take the
// view directly, so a string is built only when the name is new.
class CountsByPool {
public:
    int& operator[](std::string_view poolName) {
        const auto entry = _counts.find(poolName);
        return entry != _counts.end() ? entry->second : _counts[std::string(poolName)];
    }

private:
    std::map<std::string, int, std::less<>> _counts;
};

struct Statics {
    CountsByPool s_preparedCapacity;
    CountsByPool s_activeCounts;
};

/// The pooler, if there is one and it has that pool.
Pooler* PoolerOf(std::string_view poolName) {
    Pooler* pooler = Pooler::Instance();
    return pooler && pooler->HasPool(poolName) ? pooler : nullptr;
}

}  // namespace

SceneObject* GameplayPoolRegistry::Spawn(std::string_view poolName, Vec3 position, float rotation,
                                         SceneObject* parent) {
    Pooler* pooler = PoolerOf(poolName);
    if (!pooler) return nullptr;

    SceneObject& object = pooler->Take(poolName, position, rotation);
    if (parent) object.SetParent(parent);
    // The reset comes after placing and parenting, because it ends by playing the particle
    // systems, which should start where the object will be seen.
    if (auto* pooled = object.FindComponent<PooledGameplayObject>()) pooled->PrepareForSpawn();
    ++PerWorld<Statics>().s_activeCounts[poolName];
    return &object;
}

SceneObject* GameplayPoolRegistry::TrySpawnEffect(const Template* effect, Vec3 position, float rotation,
                                                  SceneObject* parent) {
    return Spawn(GetEffectPoolName(effect), position, rotation, parent);
}

// Matches on the template's own name, so renaming a template cuts it off from its pool. A null
// template and an unknown name both give an empty name.
std::string_view GameplayPoolRegistry::GetEffectPoolName(const Template* effect) {
    if (!effect) return {};
    if (effect->Name() == "SparklesEffect") return Sparkles;
    if (effect->Name() == "CollideEffect") return Collide;
    if (effect->Name() == "BoomEffect") return Boom;
    return {};
}

void GameplayPoolRegistry::Release(PooledGameplayObject* pooled) {
    if (!pooled || !pooled->IsSpawnedFromPool() || !Pooler::Instance()) return;

    // This clears the spawned flag before anything else happens, so a second `Release` of the same
    // object stops at the check above and cannot return it or lower the count twice.
    pooled->PrepareForReturn();
    if (GameController* game = GameController::Instance()) game->RemoveBullet(pooled->Object());
    if (Pooler* pooler = PoolerOf(pooled->PoolName())) {
        pooler->Release(pooled->PoolName(), pooled->Object());
        int& active = PerWorld<Statics>().s_activeCounts[pooled->PoolName()];
        // Clamped so that the count cannot go below zero: 3 becomes 2, while 0 stays 0.
        active = std::max(active - 1, 0);
    }
}

void GameplayPoolRegistry::ReleaseAll() {
    for (const std::string_view poolName : PoolNames) {
        Pooler* pooler = PoolerOf(poolName);
        if (!pooler) continue;
        for (SceneObject* object : pooler->ActiveObjects(poolName)) {
            // Goes through `Release` where possible, so that the reset, the bullet removal and the
            // count are handled as in a single return.
            if (auto* pooled = object->FindComponent<PooledGameplayObject>()) {
                Release(pooled);
            } else {
                pooler->Release(poolName, *object);
            }
        }
    }
}

void GameplayPoolRegistry::PrepareForLevel(const Loadout* ammunition) {
    Populate(Sparkles, 32);
    Populate(Collide, 64);
    Populate(Boom, 4);
    // Without a pistol in the loadout its bullets are not prepared here. With one, 10 shots ask
    // for 10 bullets and 2 shots ask for 4.
    if (ammunition && ammunition->Contains(WeaponType::Pistol)) {
        // Signed, so that unlimited shots count as few.
        Populate(PistolBullet, std::max(static_cast<int>(ammunition->Shots(WeaponType::Pistol)), 4));
    }
    Populate(Shell, 4);
    Populate(PistolShot, 4);
    Populate(StuffedBall, 16);
    Populate(SeparatingBall, 14);
    Populate(LaserRay, 25);
    Populate(LaserStick, 24);
    Populate(LaserRedFlash, 1);
    Populate(LaserCenterFlash, 1);
}

void GameplayPoolRegistry::Populate(std::string_view poolName, int minimumCount) {
    Pooler* pooler = PoolerOf(poolName);
    if (minimumCount <= 0 || !pooler) return;

    pooler->SetPopulation(poolName, minimumCount);
    int& prepared = PerWorld<Statics>().s_preparedCapacity[poolName];
    // Keeps the largest request: after 10 and then 4 it still says 10, although the pooler was
    // last given 4.
    prepared = std::max(prepared, minimumCount);
}

int GameplayPoolRegistry::ActiveCount(std::string_view poolName) {
    return PerWorld<Statics>().s_activeCounts[poolName];
}

int GameplayPoolRegistry::PreparedCapacity(std::string_view poolName) {
    return PerWorld<Statics>().s_preparedCapacity[poolName];
}

}  // namespace brivolt
