/*
 * Tints an obstacle with the scheme's colour, or with white if it is not to reflect that colour,
 * times the game's brightness value.
 */
#include "game/objects/ObstacleController.h"

#include "core/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/GameController.h"

namespace brivolt {

void ObstacleController::Describe(Fields& fields) {
    fields("notReflectColor", _notReflectColor);
}

void ObstacleController::OnEnable() {
    Listen(GameController::OnObstaclesColorChanged, [this](float value) { UpdateColor(value); });
    const GameController* game = GameController::Instance();
    // The event tells only of later changes, so the present value is fetched here, or 1 without a
    // game.
    UpdateColor(game ? game->colorMultValue() : 1);
}

void ObstacleController::UpdateColor(float colorMultValue) {
    const Color base = _notReflectColor ? kWhite : DataManager::Instance()->activeColorScheme().subColor;
    const Color light{colorMultValue, colorMultValue, colorMultValue};
    // A value of 0.5 halves red, green and blue, while alpha is put back to 1.
    Object().GetComponent<SpriteRenderer>().SetColor((base * light).WithAlpha(1));
}

}  // namespace brivolt
