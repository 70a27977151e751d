/*
 * Picks a particle's colour multiplier from its age and its luck.
 */
#include "engine/particles/LifetimeColor.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void LifetimeColor::Describe(Fields& fields) {
    fields("gradient", gradient);
    fields("otherGradient", otherGradient);
    fields("randomColor", randomColor);
}

Color LifetimeColor::At(float age, float luck) const {
    // Luck takes the place of age as the position along the gradient, and `otherGradient` is
    // ignored.
    if (randomColor) return gradient.At(luck);
    return otherGradient ? Lerp(gradient.At(age), otherGradient->At(age), luck) : gradient.At(age);
}

}  // namespace brivolt
