// A level's template only marks where its wood, batteries and diamonds go. They are found in hierarchy order,
// which must stay the same from play to play: the ids of collected diamonds are saved.

#include "game/GameController.h"

#include <fmt/format.h>

#include "core/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Scene.h"
#include "game/objects/BonusController.h"
#include "game/objects/BumperController.h"

namespace brivolt {
namespace {

const Template& Required(const Template* object) {
    if (!object) throw AssetError("scenes/Game: a bonus or a bumper has no template");
    return *object;
}

SceneObject& Replace(SceneObject& placeholder, const Template* real) {
    placeholder.Destroy();
    return Scene::Instantiate(Required(real), placeholder.Position(), placeholder.Rotation(),
                              placeholder.Parent());
}

}  // namespace

void GameController::PlaceWoodenBumpers(SceneObject& level) const {
    for (const BumperController* bumper : level.FindComponentsBelow<BumperController>()) {
        SceneObject& placeholder = bumper->Object();
        const auto* picture = placeholder.FindComponent<SpriteRenderer>();
        if (!bumper->wooden() || !picture || !picture->sprite()) continue;
        for (std::size_t i = 0; i < _woodenBumperTemplates.size(); ++i) {
            if (picture->sprite()->name != fmt::format("obstacles_{}_1", i + 1)) continue;
            Replace(placeholder, _woodenBumperTemplates[i]).SetLocalScale(placeholder.LocalScale());
        }
    }
}

void GameController::PlaceBonuses(SceneObject& level, int levelIndex) const {
    int batteries = 0;
    int diamonds = 0;
    for (const BonusController* bonus : level.FindComponentsBelow<BonusController>()) {
        SceneObject& object = bonus->Object();
        switch (bonus->type()) {
            case BonusType::Battery: {
                auto& battery = Replace(object, _bonusBatteryTemplate).GetComponent<BonusController>();
                battery.SetColor(bonus->color());
                battery.SetIndex(batteries++);
                break;
            }
            case BonusType::Diamond: {
                const std::string id = fmt::format("{}:{}", levelIndex, diamonds++);
                if (DataManager::Instance()->GemCollected(id)) {
                    object.Destroy();
                } else {
                    Replace(object, _bonusGemTemplate).GetComponent<BonusController>().gemId = id;
                }
                break;
            }
            case BonusType::X2: Scene::Instantiate(Required(_x2EffectTemplate), &object); break;
            case BonusType::X3: Scene::Instantiate(Required(_x3EffectTemplate), &object); break;
            case BonusType::X4: Scene::Instantiate(Required(_x4EffectTemplate), &object); break;
        }
    }
}

}  // namespace brivolt
