/*
 * Binds each particle setting to a data field named like its member. ParticleSystem::Describe
 * passes in the same `Fields` that Drawable has just described itself to, so both sets of names
 * live side by side. A setting added to the struct needs its own line here to be described.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnEnable", playOnEnable);
    fields("looping", looping);
    fields("duration", duration);
    fields("burst", burst);
    fields("rateOverTime", rateOverTime);
    fields("maxParticles", maxParticles);
    fields("followsParent", followsParent);
    fields("radius", radius);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("startColor", startColor);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("colorOverLifetime", colorOverLifetime);
    fields("sprites", sprites);
    fields("stretch", stretch);
}

}  // namespace brivolt
