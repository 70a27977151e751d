#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace brivolt {

class Template;

/// The twin pistols: a weapon that stays at the anchor and fires from its right and its left gun in turn.
class PistolController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Below 1 the guns grow back by themselves.
    void SetScale(float scale);

    /// Returns the bullet, already thrown.
    SceneObject& DoShot(Vec2 trowDirection);
    void HideAndRemove();

private:
    void OnCreate() override;
    void Update(float dt) override;

    bool LeftFiresNext() const { return bulletIndex != 0; }
    void EjectShell();
    void FlashAndRecoil(SceneObject& pistol, Vec3 rest);

    Handle<SceneObject> bullet;
    Handle<SceneObject> pistol_l;
    Handle<SceneObject> pistol_r;
    std::vector<Vec3> bulletPositions;  // the right muzzle, then the left
    const Template* shotEffectTemplate = nullptr;
    const Template* shellTemplate = nullptr;

    int bulletIndex = 0;
    Vec3 pistol_position_l{};
    Vec3 pistol_position_r{};
    float _scale = 1;
};

}  // namespace brivolt
