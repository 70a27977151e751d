#pragma once

#include <array>
#include <string_view>

#include "engine/math/Math.h"

namespace brivolt {

class Loadout;
class PooledGameplayObject;
class SceneObject;
class Template;

/// The gameplay pools: takes objects out of them and returns them, with a full reset both ways. Without a
/// pooler, or for a pool that the pooler does not have, nothing happens.
class GameplayPoolRegistry {
public:
    static constexpr std::string_view Sparkles = "GameplaySparkles";
    static constexpr std::string_view Collide = "GameplayCollide";
    static constexpr std::string_view Boom = "GameplayBoom";
    static constexpr std::string_view PistolBullet = "GameplayPistolBullet";
    static constexpr std::string_view Shell = "GameplayShell";
    static constexpr std::string_view PistolShot = "GameplayPistolShot";
    static constexpr std::string_view StuffedBall = "GameplayStuffedBall";
    static constexpr std::string_view SeparatingBall = "GameplaySeparatingBall";
    static constexpr std::string_view LaserRay = "GameplayLaserRay";
    static constexpr std::string_view LaserStick = "GameplayLaserStick";
    static constexpr std::string_view LaserRedFlash = "GameplayLaserRedFlash";
    static constexpr std::string_view LaserCenterFlash = "GameplayLaserCenterFlash";

    static constexpr std::array PoolNames = {Sparkles, Collide,    Boom,          PistolBullet,
                                             Shell,    PistolShot, StuffedBall,   SeparatingBall,
                                             LaserRay, LaserStick, LaserRedFlash, LaserCenterFlash};

    /// Null when the pool is not to be had.
    static SceneObject* Spawn(std::string_view poolName, Vec3 position, float rotation,
                              SceneObject* parent = nullptr);

    /// Null for an effect that has no pool, which the caller then instantiates.
    static SceneObject* TrySpawnEffect(const Template* effect, Vec3 position, float rotation,
                                       SceneObject* parent);

    /// Empty for an effect that has no pool.
    static std::string_view GetEffectPoolName(const Template* effect);

    static void Release(PooledGameplayObject* pooled);
    static void ReleaseAll();

    /// Fills the pools, so that the level makes nothing while it is played.
    static void PrepareForLevel(const Loadout* ammunition);
    static void Populate(std::string_view poolName, int minimumCount);

    /// How many are out of the pool now, and the most it has been filled to.
    static int ActiveCount(std::string_view poolName);
    static int PreparedCapacity(std::string_view poolName);
};

}  // namespace brivolt
