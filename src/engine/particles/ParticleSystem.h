#pragma once

#include <span>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace brivolt {

/// Emits, moves and draws particles, which live in world space. Playing, stopping and being alive take in the
/// systems on the objects below. Disabling a system stops and clears it; an idle one costs nothing per frame.
class ParticleSystem final : public Drawable {
public:
    /// The last particle has died, and no more will come.
    Event<> Stopped;

    /// Emission begins later in the frame, so the object may still be placed. Does nothing while it plays.
    void Play();
    /// The particles there are live on.
    void Stop();
    void StopAndClear();

    bool IsPlaying() const { return _playing; }
    bool IsAlive() const;

    /// The live particles, which may be changed in place.
    std::span<Particle> Particles() { return _particles; }

    /// Adds that very particle, with a seed of its own, if there is room for it.
    void Emit(const Particle& particle);

    Color startColor() const { return _settings.startColor.value_or(kWhite); }
    void SetStartColor(Color color) { _settings.startColor = color; }
    void SetMaxParticles(int count) { _settings.maxParticles = count; }
    void SetRateOverTime(float perSecond) { _settings.rateOverTime = perSecond; }
    const std::optional<LifetimeColor>& colorOverLifetime() const { return _settings.colorOverLifetime; }

    /// Particles start anywhere on the mesh, which is in the object's space and must outlive the emission.
    void SetShape(const Mesh* shape) { _shape = shape; }

    float CurrentSize(const Particle& particle) const;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    class Stepper;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsAliveItself() const { return _playing || !_particles.empty(); }
    void Wake();
    void Step(float dt);
    void Move(float dt);
    void EmitDue(float dt);
    Particle NewParticle() const;

    /// The system whose shape and colour this one uses: itself, unless it follows its parent.
    const ParticleSystem& Leader() const;

    ParticleSettings _settings;
    const Mesh* _shape = nullptr;
    Handle<ParticleSystem> _parent;
    std::vector<Handle<ParticleSystem>> _family;  // this one and those below

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstDue = false;
    bool _stepped = false;
    float _playTime = 0;
    float _owed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace brivolt
