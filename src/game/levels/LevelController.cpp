/*
 * Runs the lamps of a level from layout to win. OnCreate picks one variant for each element that
 * has any, hides the other groups and registers the lamps of the shown ones; all counts rest on
 * that list. Lamps report through a static event, on which LampStateChanged recounts the lit ones
 * and passes the level when none is left. Update publishes a changed share at most once a frame
 * and drives the blinking and the frame animation. Broken batteries reach the lamps by colour
 * through BatteryBroken.
 */
#include "game/levels/LevelController.h"

#include <algorithm>

#include "audio/AudioSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "game/GameController.h"
#include "game/Layers.h"
#include "game/levels/BreakEffectMeshCatalogRuntime.h"
#include "game/levels/LampBreakMeshCatalog.h"
#include "game/objects/BonusController.h"
#include "game/screenfit/ScreenFit.h"
#include "platform/DeviceLog.h"

namespace brivolt {
namespace {

constexpr float kLiftPerStretch = 6;

bool IsOn(const Handle<LampController>& lamp) {
    return lamp->lampState() == LampController::LampState::On;
}

}  // namespace

void LevelController::Describe(Fields& fields) {
    fields("lampsContaner", _lampsContaner);
    fields("background", _background);
    fields("scaleLampsOnX", _scaleLampsOnX);
    fields("animationFrameRate", _animationFrameRate);
    fields("spritesOff", _spritesOff);
    fields("elements", _elements);
}

void LevelController::OnCreate() {
    // Fetched before any lamp is registered, since RegisterLamp looks up the burst meshes in it.
    _breakMeshCatalog = BreakEffectMeshCatalogRuntime::ConsumePendingCatalog();
    // A rate of 10 gives 0.1 s. A rate of 0 or less leaves the frame time at 0, which keeps Update
    // from animating.
    if (_animationFrameRate > 0) _animationFrameTime = 1 / _animationFrameRate;
    for (const SpritePtr& sprite : _spritesOff) {
        // The first sprite of a name wins; a later one is logged and left out.
        if (!_spritesOffDictionary.emplace(sprite->name, sprite).second) {
            DeviceLog::Error("ContainsKey: " + sprite->name);
        }
    }

    ChooseVariants();
    for (const auto& group : _lampsContaner->Children()) {
        group->SetActive(IsChosen(*group));
        if (!group->IsActive()) continue;
        for (const auto& lamp : group->Children()) RegisterLamp(*lamp);
    }
    LiftOnNarrowScreen();

    _blinkCandidates.reserve(_lampControllers.size());
    // Every lamp counts as off at first, so an energy of 1 is published, without easing.
    _lampsOff = LampsCount();
    PublishEnergy(false);
}

void LevelController::ChooseVariants() {
    for (const LevelElement& element : _elements) {
        if (element.variants.empty()) continue;
        const LevelVariant& variant =
            element.variants[Random::Range(0, static_cast<int>(element.variants.size()))];
        std::ranges::copy(variant.components, std::back_inserter(_activeLevelComponents));
    }
}

bool LevelController::IsChosen(const SceneObject& group) const {
    return std::ranges::any_of(_activeLevelComponents,
                               [&](const LevelComponent& component) { return component.lamps == &group; });
}

void LevelController::RegisterLamp(SceneObject& object) {
    object.SetLayer(Layers::kLitLamps);
    auto* lamp = object.FindComponent<LampController>();
    if (!lamp) lamp = &object.AddComponent<LampController>();

    const Mesh* normalMesh = nullptr;
    const Mesh* mirroredMesh = nullptr;
    // A lamp gets both meshes or neither: if the mirrored one is missing, the normal one is not
    // handed over either.
    if (_breakMeshCatalog && _breakMeshCatalog->TryGetMesh(&Object(), &object, false, normalMesh) &&
        _breakMeshCatalog->TryGetMesh(&Object(), &object, true, mirroredMesh)) {
        lamp->SetBreakEffectMeshes(normalMesh, mirroredMesh);
    }
    lamp->SetLevelController(*this);
    _lampControllers.emplace_back(lamp);
    // This sum is how many lamps must be lit together before the level becomes ready.
    if (lamp->ActiveInFirstFrame()) ++_activeLampsCount;
}

void LevelController::LiftOnNarrowScreen() {
    const Camera* camera = Camera::Main();
    if (!_scaleLampsOnX || !camera) return;
    // A factor of 1.2 lifts by 0.2 * 6 = 1.2 units, and a factor of 1 moves nothing.
    const Vec3 lift(0, (NarrowScreenFactor(camera->aspect()) - 1) * kLiftPerStretch, 0);
    for (const auto& group : _lampsContaner->Children())
        group->SetLocalPosition(group->LocalPosition() + lift);
    if (_background) _background->SetLocalPosition(_background->LocalPosition() + lift);
}

void LevelController::OnEnable() {
    Listen(LampController::OnLampStateChanged, [this](auto state) { LampStateChanged(state); });
    Listen(BonusController::OnBatteryBroken, [this](LampColor color) { BatteryBroken(color); });
}

void LevelController::Update(float dt) {
    if (_lampsOff != _lampsOffPrev) PublishEnergy(true);

    if (_blinkTimer > 0) {
        _blinkTimer -= dt;
        if (_blinkTimer <= 0) ResetBlinkTimer();
    }

    if (!_ready || _animationFrameTime <= 0) return;
    _animationTimer += dt;
    if (_animationTimer < _animationFrameTime) return;
    // Subtracting keeps the remainder: with a frame time of 0.1, a timer at 0.13 goes on from
    // 0.03. A long frame still gives one step, and the rest is caught up in later updates.
    _animationTimer -= _animationFrameTime;
    for (LampController* lamp : _lampControllers) lamp->IncreaseFrame();
}

float LevelController::energyPercent() const {
    // A level without lamps gives 1 instead of dividing by zero.
    return _lampControllers.empty() ? 1 : static_cast<float>(_lampsOff) / static_cast<float>(LampsCount());
}

void LevelController::PublishEnergy(bool animated) {
    _lampsOffPrev = _lampsOff;
    OnEnergyPercentChanged.Raise(energyPercent(), animated);
    OnLightingPercentChanged.Raise(lightingPercent(), animated);
}

void LevelController::SwithOnLamps(float percent, bool animated) {
    for (LampController* lamp : _lampControllers) {
        // Only exactly 1 makes every lamp look lit. Other values go to SwithRandom, which clamps
        // them to 0.3 to 0.7 and runs its routine whatever the animated flag says.
        if (percent == 1) {
            lamp->SwithOn(animated);
        } else {
            lamp->SwithRandom(percent);
        }
    }
}

SpritePtr LevelController::SpriteWithName(const std::string& name) const {
    const auto found = _spritesOffDictionary.find(name);
    return found != _spritesOffDictionary.end() ? found->second : nullptr;
}

void LevelController::ResetBlinkTimer() {
    _blinkTimer = Random::Range(3.0f, 6.0f);
    _blinkCandidates.clear();
    std::ranges::copy_if(_lampControllers, std::back_inserter(_blinkCandidates), IsOn);
    for (int blinks = Random::Range(1, 4); blinks > 0 && !_blinkCandidates.empty(); --blinks) {
        const auto lamp =
            _blinkCandidates.begin() + Random::Range(0, static_cast<int>(_blinkCandidates.size()));
        (*lamp)->Blink();
        // Erasing the lamp keeps it from being drawn twice, so 1 to 3 different lamps blink, or
        // fewer if fewer are lit.
        _blinkCandidates.erase(lamp);
    }
    AudioSettings::PlayGameEffect(GameEffect::LampBlink);
}

void LevelController::LampStateChanged(LampController::LampState /*state*/) {
    // The event doesn't tell which lamp changed and is raised for unchanged states too, so the
    // lamps are counted afresh. Broken ones count as not lit.
    const auto lit = static_cast<int>(std::ranges::count_if(_lampControllers, IsOn));
    _lampsOff = LampsCount() - lit;
    if (!_ready) {
        // Until the lamps have all come on, a low count means that the level is starting, not that
        // it is won.
        if (lit != _activeLampsCount) return;
        _ready = true;
        ResetBlinkTimer();
    }
    if (lit == 0 && GameController::Instance()) GameController::Instance()->PassLevel();
}

// A shown group goes dark for every colour that any component gives it, in a chosen variant or not.
void LevelController::BatteryBroken(LampColor color) {
    for (const LevelElement& element : _elements) {
        for (const LevelVariant& variant : element.variants) {
            for (const LevelComponent& component : variant.components) {
                if (component.color != color || !component.lamps || !IsChosen(*component.lamps)) continue;
                for (const auto& lamp : component.lamps->Children()) {
                    // A group listed twice under one colour is switched off once, since SwithOff
                    // returns for lamps that are no longer on.
                    if (auto* controller = lamp->FindComponent<LampController>()) controller->SwithOff(true);
                }
            }
        }
    }
}

}  // namespace brivolt
