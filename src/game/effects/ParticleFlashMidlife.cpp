/*
 * Recolours the live particles each frame, after their update, by their age as a share of their
 * life. Chosen particles turn white inside a window around flashCenter01, and the others get the
 * system's start colour.
 */
#include "game/effects/ParticleFlashMidlife.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace brivolt {
namespace {

constexpr float kNegligible = 0.0001f;

}  // namespace

void ParticleFlashMidlife::Describe(Fields& fields) {
    fields("everyNth", everyNth);
    fields("flashDurationSeconds", flashDurationSeconds);
    fields("flashCenter01", flashCenter01);
    fields("maxStartAlpha", maxStartAlpha);
}

void ParticleFlashMidlife::OnCreate() {
    _ps = Object().GetComponent<ParticleSystem>();
}

void ParticleFlashMidlife::LateUpdate(float) {
    const Color base = _ps->startColor().WithAlpha(1);
    for (Particle& particle : _ps->Particles()) {
        // The duration is in seconds and the age is a share: 0.5 s of a 2 s life is 0.25, so with
        // a centre of 0.5 the flash lasts from 0.375 to 0.625.
        const float half = Clamp01(flashDurationSeconds / std::max(particle.startLifetime, kNegligible)) / 2;
        const bool flashes = std::abs(particle.Age() - flashCenter01) <= half && particle.IsOneIn(everyNth);
        // A particle's colour holds nothing above full.
        particle.startColor = flashes ? kWhite.WithAlpha(Clamp01(FlashAlpha(particle.Age()))) : base;
    }
}

float ParticleFlashMidlife::FlashAlpha(float age) const {
    constexpr float kAverageLuck = 0.5f;
    const auto& fading = _ps->colorOverLifetime();
    const float faded = fading ? fading->At(age, kAverageLuck).a : 1;
    // An alpha faded to 0.25 asks for 4, and one faded to 0.1 asks for 10 but gets maxStartAlpha,
    // 8 by default. Near zero the division is skipped.
    return faded > kNegligible ? std::min(std::max(1 / faded, 1.0f), maxStartAlpha) : 1;
}

}  // namespace brivolt
