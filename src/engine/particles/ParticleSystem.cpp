/*
 * Runs particle systems from Play to their last particle. Play marks each running system of the
 * family as playing and wakes it, which puts it on the list of a stepper shared by the world. In
 * the particle phase of each frame the stepper moves every listed system's particles, lets playing
 * ones emit, and afterwards drops those that are no longer alive. Draw reads the particles as they
 * stand and derives lasting differences between them from their seeds.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace brivolt {

/// Steps the systems that are alive.
class ParticleSystem::Stepper {
public:
    Stepper() {
        World::Current().EachFrame(Phase::Particles, [this] { Step(); });
    }

    std::vector<Handle<ParticleSystem>> awake;

private:
    void Step() {
        // By index, as a listener to Stopped may wake another system.
        for (std::size_t i = 0; i < awake.size(); ++i) {
            // The handle may have gone null since the system was woken.
            if (ParticleSystem* system = awake[i]) system->Step(Time::Delta());
        }
        // Removal waits until all have stepped, so a system that a Stopped listener restarts keeps
        // its place. Clearing `_stepped` on the way out lets Wake list it again.
        std::erase_if(awake, [](ParticleSystem* system) {
            if (system) system->_stepped = system->IsAliveItself();
            return !system || !system->_stepped;
        });
    }
};

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    _settings.Describe(fields);
}

void ParticleSystem::OnCreate() {
    // Gathered once, at creation; Play, Stop and IsAlive go by this list.
    for (ParticleSystem* system : Object().FindComponentsBelow<ParticleSystem>())
        _family.emplace_back(system);
    if (_settings.followsParent && Object().Parent())
        _parent = Object().Parent()->FindComponent<ParticleSystem>();
    _particles.reserve(std::max(_settings.maxParticles, 0));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Touches this system alone, whereas Stop would reach the whole family.
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : _family) {
        // A member that is already playing keeps its time and gets no second burst.
        if (!system || !system->IsRunning() || system->_playing) continue;
        system->_playing = system->_burstDue = true;
        system->_playTime = system->_owed = 0;
        system->Wake();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : _family) {
        if (system) system->_playing = false;
    }
}

void ParticleSystem::StopAndClear() {
    Stop();
    for (ParticleSystem* system : _family) {
        if (system) system->_particles.clear();
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(
        _family, [](const ParticleSystem* system) { return system && system->IsAliveItself(); });
}

void ParticleSystem::Wake() {
    // `_stepped` mirrors membership in the list, so a system is never stepped twice a frame.
    if (!_stepped) PerWorld<Stepper>().awake.emplace_back(this);
    _stepped = true;
}

void ParticleSystem::Step(float dt) {
    if (!IsAliveItself()) return;
    // Moving comes before emitting, so new particles are first drawn where they were born.
    Move(dt);
    if (_playing) EmitDue(dt);
    // Reached only by a system that was alive at the start of the step, so the end is reported
    // once. Its own particles count here, not the family's.
    if (!IsAliveItself()) Stopped.Raise();
}

void ParticleSystem::Move(float dt) {
    // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. Without the floor, a long step would
    // reverse the velocity.
    const float speedKept = std::max(1 - _settings.drag * dt, 0.0f);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= dt;
        particle.velocity = particle.velocity * speedKept - Vec2(0, _settings.gravity * dt);
        particle.position += particle.velocity * dt;
        particle.rotation += particle.angularVelocity * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * _settings.sizeOverLifetime.At(particle.Age());
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_settings.sprites.empty()) return;
    for (const Particle& particle : _particles) {
        // The seed stays the same for life, and so does the sprite. Skipping the low 8 bits
        // loosens the tie to IsOneIn, which uses the seed's remainder.
        const SpritePtr& sprite = _settings.sprites[(particle.randomSeed >> 8) % _settings.sprites.size()];
        if (!sprite) continue;

        Color color = particle.startColor;
        if (_settings.colorOverLifetime) {
            // The top 8 bits, 0 to 255, become a luck from 0 to 1.
            const float luck = static_cast<float>(particle.randomSeed >> 24) / 255;
            color = color * _settings.colorOverLifetime->At(particle.Age(), luck);
        }
        const float size = CurrentSize(particle);
        // Dividing by the sprite's width makes it as wide as the particle: size 2 on a width of 4
        // scales by 0.5. Height follows the sprite's proportions, and stretch lengthens x alone.
        const Vec2 scale =
            Vec2(size + glm::length(particle.velocity) * _settings.stretch, size) / sprite->size.x;
        const float rotation = _settings.stretch > 0 ? AngleOf(particle.velocity) : particle.rotation;
        list.AddSprite(*sprite, Affine::From(particle.position, rotation, scale), color);
    }
}

}  // namespace brivolt
