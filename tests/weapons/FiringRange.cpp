/*
 * Sets up a shooting range inside a running game. The constructor starts a level and switches off
 * the colliders it finds there; the targets that a test adds afterwards hang under one object and
 * can be replaced together. Throw makes a weapon from its template and sends its projectiles off,
 * registering them with the game controller, whose list Flying then filters.
 */
#include "weapons/FiringRange.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/common/Bake.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/PistolController.h"

namespace brivolt {
namespace {

// Goes from YAML through JSON text to a template, so a target is built like any other object of
// the game.
SceneObject& Make(const std::string& yaml, Vec2 at, float degrees, SceneObject* parent) {
    return Scene::Instantiate(Template(Document("target", bake::ParseYaml(yaml).dump())), {at, 0}, degrees,
                              parent);
}

}  // namespace

FiringRange::FiringRange(const Game::Options& options) : game(options) {
    game.StartLevel();
    // Must come after the level has started and before any target is made: only colliders that
    // exist now are switched off.
    for (Collider* collider : Scene::Root().FindComponentsBelow<Collider>()) collider->SetEnabled(false);
    targets = Scene::Create("Targets");
}

SceneObject& FiringRange::Lamp(Vec2 at) {
    return Make("{layer: 8, SpriteRenderer: {}, BoxCollider: {size: [0.6, 0.2]}, LampController: {}}", at, 0,
                targets);
}

SceneObject& FiringRange::MetalBar(Vec2 at, float degrees, float length) {
    // Doubled braces are literal ones for the formatter, so a length of 5 gives the size [5,
    // 0.41].
    return Make(fmt::format("{{use: templates/objects/MetalBar, BoxCollider: {{size: [{}, 0.41]}}}}", length),
                at, degrees, targets);
}

SceneObject& FiringRange::Plank(Vec2 at, float degrees) {
    return Make("use: templates/objects/Wood2", at, degrees, targets);
}

SceneObject& FiringRange::TimesThree(Vec2 at) {
    return Make("{use: templates/objects/Splitter, BonusController: {type: X3}}", at, 0, targets);
}

void FiringRange::ClearTargets() {
    // What is stuck in a plank would be left hanging in the air.
    for (SceneObject* bullet : GameController::Instance()->allBullets()) {
        if (bullet && bullet->GetComponent<BulletController>().frozen()) bullet->Destroy();
    }
    targets->Destroy();
    targets = Scene::Create("Targets");
    // The step lets the destruction take effect before new targets are put in the same places.
    game.Step();
}

void FiringRange::Throw(WeaponType weapon, float degrees, float strength) {
    GameController& controller = *GameController::Instance();
    const Template& original = *BulletsInLevels::Instance().GetWeaponTemplate(weapon);
    // Angles are counted from the x axis while the templates point upwards, so a throw at 90
    // degrees leaves the object unrotated.
    SceneObject& object = Scene::Instantiate(original, {kAnchor, 0}, degrees - 90);
    game.Step();
    if (weapon == WeaponType::Pistol) {
        controller.AddBulletToList(object.GetComponent<PistolController>().DoShot(DirectionAt(degrees)));
        // The muzzle flash is the gun's child until it is back in its pool.
        object.GetComponent<PistolController>().HideAndRemove();
        return;
    }
    // Goes from the last child down, so the indices still to come stay right when a throw takes a
    // child out of its parent. The index is also passed on to the projectile.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& projectile = object.Child(index);
        projectile.GetComponent<BulletController>().Throw(DirectionAt(degrees), strength, index, true, true);
        controller.AddBulletToList(projectile);
    }
    object.Destroy();
}

std::vector<BulletController*> FiringRange::Flying() {
    std::vector<BulletController*> flying;
    for (const SceneObject* object : GameController::Instance()->allBullets()) {
        // The list can hold empty entries, pooled projectiles that are inactive and ones about to
        // be destroyed; none of them is in flight.
        if (!object || !object->IsActiveInScene() || object->IsDoomed()) continue;
        // One that is stuck in something counts as ended, otherwise a wait for the end of a throw
        // could go on for good.
        if (auto& bullet = object->GetComponent<BulletController>(); !bullet.frozen())
            flying.push_back(&bullet);
    }
    return flying;
}

void FiringRange::RunUntilAllHaveEnded() {
    game.RunUntil([] { return Flying().empty(); });
}

}  // namespace brivolt
