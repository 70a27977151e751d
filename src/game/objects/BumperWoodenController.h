#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/objects/BumperController.h"

namespace brivolt {

class ParticleController;
class Template;

/// A plank that shows its damage and at last falls apart.
class BumperWoodenController : public BumperController {
public:
    void Describe(Fields& fields) override;

    int health() const { return _health; }

    /// There are pictures for 3, 2 and 1. Any other value breaks the plank.
    void SetHealth(int health);

    /// Makes the object fall with the debris, as a projectile that sticks in the plank does.
    void AddParticle(SceneObject& object);

private:
    void Start() override;

    void ScatterSplinters();
    void AddHiddenParticle(SceneObject& object);
    void ShowPicture(int damage);
    void FallApart();

    int _health = 0;
    std::vector<SpritePtr> _sprites;
    /// The first two also mark the plank's ends.
    std::vector<Handle<SceneObject>> _particles;
    std::vector<const Template*> _particleTemplates;
    std::vector<Handle<ParticleController>> _debris;
    bool _broken = false;
};

}  // namespace brivolt
