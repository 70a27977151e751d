#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

class LevelController;
class PolygonCollider;
struct Mesh;

/// One neon tube. Its state is what counts for the level; its look may differ while it flickers.
class LampController : public Component {
public:
    enum class LampState : std::uint8_t { Off = 0, On = 1, Broken = 2 };

    /// Raised on every write of a lamp's state, changed or not.
    static inline Event<LampState> OnLampStateChanged;
    static inline Event<> OnLampVisualChanged;

    LampState lampState() const { return _lampState; }

    void SetLevelController(LevelController& level);
    void SetBreakEffectMeshes(const Mesh* normalMesh, const Mesh* mirroredMesh);

    virtual bool ActiveInFirstFrame() const { return true; }
    virtual void IncreaseFrame() {}
    virtual void SwithOn(bool animated);
    void SwithOff(bool animated = false);

    /// Switches on as a worn lamp does: it counts as lit, but looks so only with about that chance.
    void SwithRandom(float percent);
    void Blink();
    void BreakLamp(bool addSparkles = false, Vec2 hitPosition = {});

    /// Changes the look and the layer, never the state.
    void Toggle(bool turnOn);

protected:
    void SetLampState(LampState state);

private:
    void Start() override;

    Routine SwitchOnRoutine();
    Routine SwitchOffRoutine();
    Routine BlinkRoutine();
    Routine Flicker(bool firstLook, int times, float interval);
    void ShowFinalLook();

    Handle<LevelController> _levelController;
    Handle<PolygonCollider> _collider;
    const Mesh* _breakEffectMesh = nullptr;
    const Mesh* _breakEffectMirroredMesh = nullptr;
    Handle<SceneObject> _off;
    float _wellPercent = 1;
    LampState _lampState = LampState::Off;
};

}  // namespace brivolt
