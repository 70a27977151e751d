#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/Game.h"
#include "weapons/BulletController.h"

namespace brivolt {

/// The whole game in the middle of a level whose own lamps and objects cannot be hit. A test sets up its
/// targets and throws any weapon from the anchor, at an exact angle and strength.
class FiringRange : public testing::Test {
protected:
    static constexpr Vec2 kAnchor{0, -7.5f};

    explicit FiringRange(const Game::Options& options = {.level = 4});

    /// Each is a child of `targets`.
    SceneObject& Lamp(Vec2 at);
    SceneObject& MetalBar(Vec2 at, float degrees, float length);
    SceneObject& Plank(Vec2 at, float degrees = 0);
    SceneObject& TimesThree(Vec2 at);
    void ClearTargets();

    /// Of the pistols, one shot.
    void Throw(WeaponType weapon, float degrees, float strength = 1);

    /// Those in flight, the oldest first.
    static std::vector<BulletController*> Flying();
    void RunUntilAllHaveEnded();

    Game game;
    Handle<SceneObject> targets;
};

inline Vec2 PositionOf(const Component* component) {
    return component->Object().Position();
}

}  // namespace brivolt
