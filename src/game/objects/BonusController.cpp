/*
 * Plays out the single break of a bonus. BreakBonus lets only the first call through, turns the
 * collider off, spawns the burst, starts the shrinking and then acts by type: a battery raises a
 * static event with its colour, a diamond is saved as collected, and a splitter asks the game for
 * projectiles. The colour given to SetColor is therefore more than a tint, as the level matches
 * lamp groups against it.
 */
#include "game/objects/BonusController.h"

#include "animation/Animator2D.h"
#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"

namespace brivolt {
namespace {

constexpr float kBurstZ = -3;
constexpr float kShrinkTime = 0.1f;

void Split(BulletController* bullet, int count, int fanDegrees) {
    GameController* game = GameController::Instance();
    // With no projectile or no game nothing is created, though the bonus is used up all the same.
    if (bullet && game) game->CreateBullets(*bullet, count, fanDegrees);
}

}  // namespace

void BonusController::Describe(Fields& fields) {
    fields("type", _type);
    fields("color", _color);
    fields("colors", _colors);
    fields("effect", _effect);
    fields("breakeEffectTemplate", _breakeEffectTemplate);
}

void BonusController::OnCreate() {
    _collider = Object().FindComponent<Collider>();
}

void BonusController::SetColor(LampColor color) {
    _color = color;
    const auto index = static_cast<std::size_t>(color);
    // A colour beyond the list is still stored and raised on breaking, but the sprites keep their
    // old tint. Rose, which is 4, needs five entries.
    if (index >= _colors.size()) return;
    Object().GetComponent<SpriteRenderer>().SetColor(_colors[index]);
    if (_effect) _effect->GetComponent<SpriteRenderer>().SetColor(_colors[index]);
}

void BonusController::SetIndex(int index) {
    // Indexes 0 to 3 give the scales (1, 1), (-1, -1), (1, -1) and (-1, 1), the four ways to
    // mirror on two axes.
    if (_effect) _effect->SetLocalScale(Vec2(index % 2 != 0 ? -1 : 1, index != 0 && index != 3 ? -1 : 1));
}

void BonusController::BreakBonus(BulletController* bullet) {
    // A second hit of this frame may have been found before the collider went off.
    if (std::exchange(_broken, true)) return;
    if (_collider) _collider->SetEnabled(false);
    if (_breakeEffectTemplate)
        Scene::Instantiate(*_breakeEffectTemplate, {Vec2(Object().Position()), kBurstZ}, 0);
    QZ::Animator2D::Of(Object()).StartAnimation(false).ScaleTo(0, kShrinkTime).Destroy();

    switch (_type) {
        case BonusType::Battery:
            OnBatteryBroken.Raise(_color);
            AudioSettings::PlayGameEffect(GameEffect::LampSwitchOff);
            break;
        case BonusType::Diamond: CollectDiamond(); break;
        // Each further projectile widens the fan by 30 degrees: 2 over 30, 3 over 60, 4 over 90.
        case BonusType::X2: Split(bullet, 2, 30); break;
        case BonusType::X3: Split(bullet, 3, 60); break;
        case BonusType::X4: Split(bullet, 4, 90); break;
    }
}

void BonusController::CollectDiamond() {
    // Written in one frame, the gem and the flag are saved together. The counter waits for the flying gem.
    DataManager::Instance()->IncreaseGemsCountBy(1, false);
    DataManager::Instance()->CollectGem(gemId);
    if (GameController* game = GameController::Instance()) game->GenerateGem(Object().Position());
    AudioSettings::PlayGameEffect(GameEffect::PickupGem);
}

}  // namespace brivolt
