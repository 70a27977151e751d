/*
 * Shows a plank's damage by swapping pictures and prepares its debris ahead of the break. Start
 * hides the plank's own pieces and scatters hidden splinters as its children; both go into one
 * debris list, which AddParticle can extend later. SetHealth either changes the picture or calls
 * FallApart, which frees the debris from the plank, sets it going and destroys the plank.
 */
#include "game/objects/BumperWoodenController.h"

#include "audio/AudioSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/objects/ParticleController.h"

namespace brivolt {
namespace {

constexpr int kFullHealth = 3;
constexpr int kSplintersBetweenEnds = 10;
constexpr int kSplintersWithoutEnds = 5;
constexpr float kScatter = 0.4f;

}  // namespace

void BumperWoodenController::Describe(Fields& fields) {
    BumperController::Describe(fields);
    fields("health", _health);
    fields("sprites", _sprites);
    fields("particles", _particles);
    fields("particleTemplates", _particleTemplates);
}

void BumperWoodenController::Start() {
    // Set here so that the plank is wooden whatever its field says.
    SetWooden(true);
    ShowPicture(0);
    for (SceneObject* piece : _particles) AddHiddenParticle(*piece);
    // The check matters, because ScatterSplinters draws an index from the templates and needs at
    // least one.
    if (!_particleTemplates.empty()) ScatterSplinters();
}

void BumperWoodenController::ScatterSplinters() {
    Vec3 place{};
    Vec3 step{};
    int count = kSplintersWithoutEnds;
    if (_particles.size() >= 2) {
        count = kSplintersBetweenEnds;
        place = _particles[0]->LocalPosition();
        // Ten splinters make eleven gaps, so none sits on an end: with ends 5.5 apart the step is
        // 0.5 and they start at 0.5 to 5.0, before the scatter. Without two pieces the step stays
        // zero, and five splinters gather around the plank's origin.
        step = (_particles[1]->LocalPosition() - place) / static_cast<float>(count + 1);
    }
    for (int i = 0; i < count; ++i) {
        place += step;
        const int kind = Random::Range(0, static_cast<int>(_particleTemplates.size()));
        SceneObject& splinter = Scene::Instantiate(*_particleTemplates[kind], &Object());
        splinter.SetLocalPosition(
            place + Vec3{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0});
        splinter.SetLocalRotation(Random::Range(0.0f, 360.0f));
        splinter.SetLocalScale({Random::Sign(), 1});
        AddHiddenParticle(splinter);
    }
}

void BumperWoodenController::AddHiddenParticle(SceneObject& object) {
    object.SetActive(false);
    AddParticle(object);
}

void BumperWoodenController::AddParticle(SceneObject& object) {
    auto* piece = object.FindComponent<ParticleController>();
    _debris.emplace_back(piece ? piece : &object.AddComponent<ParticleController>());
}

void BumperWoodenController::SetHealth(int health) {
    // A broken plank is still there until the frame ends, and may be hit again.
    if (_broken) return;
    _health = health;
    if (health >= 1 && health <= kFullHealth) {
        // Health 3 shows picture 0, health 2 picture 1 and health 1 picture 2.
        ShowPicture(kFullHealth - health);
    } else {
        FallApart();
    }
}

void BumperWoodenController::ShowPicture(int damage) {
    // If there are too few pictures, the plank keeps the one it has.
    if (damage < std::ssize(_sprites)) Object().GetComponent<SpriteRenderer>().SetSprite(_sprites[damage]);
}

void BumperWoodenController::FallApart() {
    _broken = true;
    AudioSettings::PlayGameEffect(GameEffect::WoodCrash);
    for (ParticleController* piece : _debris) {
        if (!piece) continue;
        // The debris must leave the plank before the plank is destroyed, or it would go with it as
        // its children.
        piece->Object().SetParent(Object().Parent());
        piece->Object().SetActive(true);
        piece->Activate();
    }
    Object().Destroy();
    if (GameController* game = GameController::Instance()) game->RequestShadowsRender();
}

}  // namespace brivolt
