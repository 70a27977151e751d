#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class ParticleSystem;

/// Makes every n-th particle of the system on its object shine white around the middle of its life.
class ParticleFlashMidlife final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate(float dt) override;

    /// The start alpha that makes up for the fading at that age.
    float FlashAlpha(float age) const;

    int everyNth = 10;
    float flashDurationSeconds = 0.5f;
    float flashCenter01 = 0.5f;
    float maxStartAlpha = 8;
    Handle<ParticleSystem> _ps;
};

}  // namespace brivolt
