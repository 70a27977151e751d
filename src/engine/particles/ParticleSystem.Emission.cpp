/*
 * Creates particles for a playing system. Each step turns the rate and a pending burst into a
 * whole number of particles, builds each from random draws within the settings, and adds it
 * through the same Emit that outside callers use. Shape and fallback colour come from the leader,
 * while placement and all other draws are the system's own.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {
namespace {

float DrawFrom(Vec2 range) {
    // A range with equal ends is returned as it is and uses up no random number.
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

/// Every part of the mesh's area is as likely as any other.
Vec2 PointOn(const Mesh& mesh) {
    const auto corner = [&mesh](std::size_t index) { return mesh.vertices[mesh.indices[index]]; };
    const auto triangle = [&corner](std::size_t first) {
        return Affine{corner(first + 1) - corner(first), corner(first + 2) - corner(first), corner(first)};
    };

    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) area += std::abs(triangle(i).Determinant());
    // From here on `area` is a random distance into the summed areas, and the loop walks triangles
    // until it is used up. Determinants are twice the true areas, which does not change the
    // proportions.
    area *= Random::Range(0.0f, 1.0f);
    std::size_t chosen = 0;
    // Stops short of the last triangle, which is thus chosen if none before it was, even when
    // rounding leaves some area over.
    for (; chosen + 5 < mesh.indices.size(); chosen += 3) {
        area -= std::abs(triangle(chosen).Determinant());
        if (area <= 0) break;
    }

    const Vec2 within{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    // Points beyond the diagonal of the unit square are mirrored back into the triangle: (0.8,
    // 0.7) becomes (0.2, 0.3).
    return triangle(chosen).Point(within.x + within.y > 1 ? 1.0f - within : within);
}

}  // namespace

void ParticleSystem::Emit(const Particle& particle) {
    if (!IsRunning() || std::ssize(_particles) >= _settings.maxParticles) return;
    // The copy's seed is replaced, and a draw of 0 is raised to 1.
    _particles.emplace_back(particle).randomSeed = std::max(Random::Next(), 1u);
    Wake();
}

void ParticleSystem::EmitDue(float dt) {
    _owed += _settings.rateOverTime * dt;
    // At 10 per second and a step of 0.25, 2.5 are owed: 2 come now and 0.5 carries over, so the
    // next step makes 3.
    int count = static_cast<int>(_owed);
    _owed -= static_cast<float>(count);
    if (std::exchange(_burstDue, false))
        count += _settings.burst * (_parent ? _parent->_settings.maxParticles : 1);

    // Negative when the limit was lowered below the number alive; the loop then adds nothing.
    count = std::min(count, _settings.maxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) Emit(NewParticle());

    _playTime += dt;
    // Checked after emitting, so a system with a duration of 0 still gets its burst out.
    if (!_settings.looping && _playTime >= _settings.duration) _playing = false;
}

Particle ParticleSystem::NewParticle() const {
    const Affine& placement = Object().LocalToWorld();
    const Vec2 heading = DirectionAt(_settings.direction + DrawFrom(Vec2(-0.5f, 0.5f) * _settings.spread));
    const Mesh* shape = Leader()._shape;
    const bool hasShape = shape && shape->indices.size() >= 3;
    const float lifetime = DrawFrom(_settings.lifetime);
    return {.position = placement.Point(hasShape ? PointOn(*shape) : heading * DrawFrom(_settings.radius)),
            .velocity = placement.Vector(heading * DrawFrom(_settings.speed)),
            .rotation = DrawFrom(_settings.rotation),
            .angularVelocity = DrawFrom(_settings.spin),
            .startSize = DrawFrom(_settings.size) * glm::length(placement.xAxis),
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
            .startColor = _settings.startColor.value_or(Leader().startColor())};
}

const ParticleSystem& ParticleSystem::Leader() const {
    return _parent ? *_parent : *this;
}

}  // namespace brivolt
