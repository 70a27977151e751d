#pragma once

#include <optional>
#include <vector>

#include "engine/particles/LifetimeColor.h"
#include "engine/render/Sprite.h"

namespace brivolt {

/// What a designer sets on a particle system. A Vec2 is a range to draw from, `[least, most]` or one number.
/// Lengths, speeds and sizes grow with the object's scale, and `direction` turns with the object.
struct ParticleSettings {
    bool playOnEnable = false;
    bool looping = false;
    float duration = 0;  // seconds of emission, unless it loops
    int burst = 0;       // particles at the start
    float rateOverTime = 0;
    int maxParticles = 64;

    /// Emits over the shape of the system on the parent object, in that one's colour unless it has a start
    /// colour itself, and bursts once for each particle that the parent may have.
    bool followsParent = false;

    Vec2 radius{0};  // from the object, when there is no shape
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{1};
    Vec2 speed{0};  // negative: inwards
    Vec2 size{0.2f};
    Vec2 rotation{0, 360};
    Vec2 spin{0};
    std::optional<Color> startColor;

    float gravity = 0;
    float drag = 0;  // share of its speed that a particle loses in a second
    Curve<float> sizeOverLifetime{1};
    std::optional<LifetimeColor> colorOverLifetime;

    /// Each particle keeps one of them, drawn as wide as its size.
    std::vector<SpritePtr> sprites;
    /// Above 0, a particle points along its flight and is longer by the way it covers in that many seconds.
    float stretch = 0;

    void Describe(Fields& fields);
};

}  // namespace brivolt
