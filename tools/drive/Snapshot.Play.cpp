// What the game controller has in hand: the state, the aiming line, the lamps and the projectiles.

#include "drive/Snapshot.h"

#include "app/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/scene/PerWorld.h"
#include "engine/widgets/Canvases.h"
#include "game/GameController.h"
#include "game/aiming/GooLineController.h"
#include "game/levels/LevelController.h"
#include "ui/popups/PopupController.h"
#include "weapons/BulletController.h"

namespace brivolt {
namespace {

const char* StateName(LampController::LampState state) {
    using enum LampController::LampState;
    return state == On ? "On" : state == Off ? "Off" : "Broken";
}

}  // namespace

// Fills the snapshot as far as the game has come. Without a camera nothing is set, and without a
// game controller only `unit` is; the other fields then keep their defaults.
void AddPlay(Snapshot& snapshot, const Letterbox& letterbox) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Screen points are kept apart from window points because the canvases are asked in the former
    // and the snapshot reports the latter.
    const auto onScreen = [&](Vec2 point) {
        return camera->WorldToViewportPoint(point) * letterbox.screenSize();
    };
    const auto inWindow = [&](Vec2 point) { return letterbox.ToWindow(onScreen(point)); };
    // The orthographic size is half the visible height in world units. With a viewport 960 pixels
    // high and a size of 11, a unit is 960 / 22, about 43.6 pixels.
    snapshot.unit = static_cast<float>(letterbox.viewport().height) / (2 * camera->orthographicSize());

    const GameController* game = GameController::Instance();
    if (!game) return;
    snapshot.state = NameOf(game->gameState());
    // A popup destroyed without being closed stays listed, as a stale handle.
    for (const PopupController* popup : game->popups()) {
        if (popup) snapshot.popups.emplace_back(NameOf(popup->type()));
    }

    const GooLineController& line = game->gooLineController();
    snapshot.anchor = inWindow(line.anchor());
    // A graphic lying over the anchor also rules out play, even when the line itself would accept
    // a drag.
    snapshot.playable = game->IsPlaying() && game->IsWeaponLoaded() && line.CanStartDrag() &&
                        !PerWorld<Canvases>().GraphicAt(onScreen(line.anchor()));

    // With no weapon chosen the field stays empty, which `ToJson` writes as null.
    if (game->activeWeaponType() != WeaponType::Undefined) snapshot.weapon = NameOf(game->activeWeaponType());
    for (const auto& [weapon, shots] : game->bulletsCount())
        snapshot.ammo.emplace_back(NameOf(weapon), shots);

    if (const LevelController* level = game->levelController()) {
        for (const LampController* lamp : level->lampControllers()) {
            // The bake puts a lamp's origin on its tube.
            if (lamp)
                snapshot.lamps.push_back({inWindow(lamp->Object().Position()), StateName(lamp->lampState())});
        }
    }

    for (const SceneObject* object : game->allBullets()) {
        // Stays null for a missing or inactive object and for one without a `BulletController`, so
        // the next test drops all of these along with frozen bullets.
        const auto* bullet =
            object && object->IsActiveInScene() ? object->FindComponent<BulletController>() : nullptr;
        if (!bullet || bullet->frozen()) continue;
        snapshot.projectiles.push_back({std::string(NameOf(bullet->type())), inWindow(object->Position())});
    }
}

}  // namespace brivolt
