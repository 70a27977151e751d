#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/levels/LampController.h"
#include "game/levels/LevelLayout.h"

namespace brivolt {

class LampBreakMeshCatalog;

/// On the root of every level and menu scene: lays out the lamps, counts those that are lit, and passes the
/// level when none is.
class LevelController : public Component {
public:
    /// Both carry the value, and whether to ease towards it.
    static inline Event<float, bool> OnEnergyPercentChanged;
    static inline Event<float, bool> OnLightingPercentChanged;

    void Describe(Fields& fields) override;

    /// The lamps have all come on once.
    bool ready() const { return _ready; }

    /// The share of the lamps that are not lit.
    float energyPercent() const;
    float lightingPercent() const { return 1 - energyPercent(); }

    const std::vector<Handle<LampController>>& lampControllers() const { return _lampControllers; }

    /// Below 1, only about that share of the lamps look lit.
    void SwithOnLamps(float percent = 1, bool animated = true);

    /// The unlit picture of that name, or null.
    SpritePtr SpriteWithName(const std::string& name) const;

    void ResetBlinkTimer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float dt) override;

    void ChooseVariants();
    bool IsChosen(const SceneObject& group) const;
    void RegisterLamp(SceneObject& object);
    void LiftOnNarrowScreen();
    void PublishEnergy(bool animated);
    int LampsCount() const { return static_cast<int>(_lampControllers.size()); }

    void LampStateChanged(LampController::LampState state);
    void BatteryBroken(LampColor color);

    Handle<SceneObject> _lampsContaner;
    Handle<SceneObject> _background;
    bool _scaleLampsOnX = false;
    float _animationFrameRate = 0;
    std::vector<SpritePtr> _spritesOff;
    std::vector<LevelElement> _elements;

    bool _ready = false;
    int _lampsOff = 0;
    int _activeLampsCount = 0;
    int _lampsOffPrev = -1;
    float _blinkTimer = 0;
    float _animationFrameTime = 0;
    float _animationTimer = 0;
    std::vector<LevelComponent> _activeLevelComponents;
    std::vector<Handle<LampController>> _lampControllers;
    const LampBreakMeshCatalog* _breakMeshCatalog = nullptr;
    std::unordered_map<std::string, SpritePtr> _spritesOffDictionary;

    // Kept between blinks, so that one allocates nothing.
    std::vector<LampController*> _blinkCandidates;
};

}  // namespace brivolt
