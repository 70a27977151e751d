/*
 * Keeps a lamp's state apart from its look: SetLampState writes the state and raises the event the
 * level counts from, while Toggle swaps the unlit picture and the layer. An animated switch-on
 * changes the state only when its routine ends, whereas SwithOff and BreakLamp change it at once.
 * Both also stop running routines, so that no late flicker overwrites the new look.
 */
#include "game/levels/LampController.h"

#include "core/DataManager.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/Layers.h"
#include "game/levels/LevelController.h"

namespace brivolt {
namespace {

constexpr float kUnlitPictureZ = 3;
constexpr float kFlickerTime = 0.05f;
constexpr float kFlashTime = 0.02f;
constexpr int kSwitchOffFlashes = 3;

}  // namespace

void LampController::SetLevelController(LevelController& level) {
    _levelController = level;
}

void LampController::SetBreakEffectMeshes(const Mesh* normalMesh, const Mesh* mirroredMesh) {
    _breakEffectMesh = normalMesh;
    _breakEffectMirroredMesh = mirroredMesh;
}

void LampController::Start() {
    _collider = Object().FindComponent<PolygonCollider>();
    const SpritePtr& lit = Object().GetComponent<SpriteRenderer>().sprite();

    _off = Scene::Create("off", &Object());
    _off->SetLocalPosition({0, 0, kUnlitPictureZ});
    SpriteRenderer& unlit = _off->AddComponent<SpriteRenderer>();
    if (lit && _levelController) unlit.SetSprite(_levelController->SpriteWithName(lit->name));
    unlit.SetColor(DataManager::Instance()->activeColorScheme().subColor);
    // The lamp may have been switched on before Start, when there was no unlit child to hide, so
    // the look is taken from the state.
    Toggle(_lampState == LampState::On);
}

void LampController::SetLampState(LampState state) {
    _lampState = state;
    OnLampStateChanged.Raise(state);
}

void LampController::Toggle(bool turnOn) {
    if (_off) _off->SetActive(!turnOn);
    Object().SetLayer(turnOn ? Layers::kLitLamps : Layers::kUnlitLamps);
    OnLampVisualChanged.Raise();
}

void LampController::SwithOn(bool animated) {
    if (_lampState != LampState::Off) return;
    _wellPercent = 1;
    if (animated) {
        StartRoutine(SwitchOnRoutine());
    } else {
        Toggle(true);
        SetLampState(LampState::On);
    }
}

void LampController::SwithRandom(float percent) {
    if (_lampState != LampState::Off) return;
    // A request for 0.9 becomes 0.7 and one for 0.1 becomes 0.3, so the value is never 1, which
    // ShowFinalLook takes as certain to look lit.
    _wellPercent = std::clamp(percent, 0.3f, 0.7f);
    StartRoutine(SwitchOnRoutine());
}

void LampController::SwithOff(bool animated) {
    if (!Object().IsActive() || _lampState != LampState::On) return;
    // The state goes first, so the level counts the lamp as off while it still flashes.
    SetLampState(LampState::Off);
    StopAllRoutines();
    if (animated) {
        StartRoutine(SwitchOffRoutine());
    } else {
        Toggle(false);
    }
}

void LampController::Blink() {
    if (Object().IsActive() && _lampState == LampState::On) StartRoutine(BlinkRoutine());
}

void LampController::BreakLamp(bool addSparkles, Vec2 hitPosition) {
    // Read before the state is overwritten, as a lamp that was off gives no sparkles.
    const bool hadCurrent = _lampState != LampState::Off;
    StopAllRoutines();
    SetLampState(LampState::Broken);
    if (GameController* game = GameController::Instance()) {
        game->AddLampBreakEffect(Object(), _collider, _breakEffectMesh, _breakEffectMirroredMesh);
        if (hadCurrent && addSparkles) game->AddSparklesEffect(hitPosition);
    }
    Object().SetActive(false);
    OnLampVisualChanged.Raise();
}

Routine LampController::SwitchOnRoutine() {
    co_await Seconds(Random::Range(0.1f, 1.0f));
    // Whole numbers leave out the upper bound, so one lamp in four flickers, 1 to 3 times.
    if (Random::Range(0, 4) == 0) co_await Flicker(true, Random::Range(1, 4), kFlickerTime);
    ShowFinalLook();
    SetLampState(LampState::On);
}

Routine LampController::SwitchOffRoutine() {
    // Each flash is 0.02 s dark and 0.02 s lit, so three take about 0.12 s and end lit, which is
    // why a Toggle must follow.
    co_await Flicker(false, kSwitchOffFlashes, kFlashTime);
    Toggle(false);
}

Routine LampController::BlinkRoutine() {
    co_await Flicker(false, Random::Range(2, 5), kFlickerTime);
    // A worn lamp draws its chance again here, so it may look lit before a blink and dark after
    // it.
    ShowFinalLook();
}

Routine LampController::Flicker(bool firstLook, int times, float interval) {
    for (int i = 0; i < times; ++i) {
        Toggle(firstLook);
        co_await Seconds(interval);
        Toggle(!firstLook);
        co_await Seconds(interval);
    }
}

void LampController::ShowFinalLook() {
    Toggle(_wellPercent == 1 || Random::Range(0.0f, 1.0f) <= _wellPercent);
}

}  // namespace brivolt
