#pragma once

#include <optional>

#include "engine/render/Curve.h"

namespace brivolt {

class Fields;

/// What multiplies a particle's start colour as it ages. A gradient of one key is a plain colour.
struct LifetimeColor {
    Curve<Color> gradient;
    /// With a second gradient, each particle has its own mix of the two.
    std::optional<Curve<Color>> otherGradient;
    /// Each particle keeps one colour from somewhere along `gradient`, whatever its age.
    bool randomColor = false;

    void Describe(Fields& fields);

    /// `luck`, from 0 to 1, stands for the particle's own draw: 0.5 gives the average particle.
    Color At(float age, float luck) const;
};

}  // namespace brivolt
