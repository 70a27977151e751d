/*
 * Watches the particles of one system and emits white flashes into another at moments planned for
 * each particle. LateUpdate copies the live particles, finds or makes a plan by each chosen
 * particle's seed, and emits a flash for every planned moment that its age has passed. Plans live
 * until the base system is empty or dead, or until ResetState is called.
 */
#include "game/effects/ParticleFlashSpriteSpawner.h"

#include <algorithm>
#include <bit>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace brivolt {
namespace {

constexpr float kNegligible = 0.0001f;
constexpr int kDrawsPerFlash = 50;

}  // namespace

ParticleFlashSpriteSpawner::FlashPlan::FlashPlan(std::uint32_t seed, float minT, float maxT, int minCount,
                                                 int maxCount, float spacing) {
    // The random source is shared, so every draw has to stay between the seeding and Restore.
    const Random::State saved = Random::Save();
    Random::Seed(seed);

    int target = minCount == maxCount ? minCount : Random::Range(minCount, maxCount + 1);
    // No more flashes are asked for than could fit: from 0.2 to 0.5 with a spacing of 0.08 that is
    // 3 + 1 = 4.
    if (spacing > kNegligible)
        target = std::min(target, static_cast<int>(std::max(maxT - minT, 0.0f) / spacing) + 1);
    if (target > InlineFlashPlanCapacity) _genericTimes.resize(target);
    // Taken after the resize, which may move the storage. Nothing below may grow the vector.
    float* times = _genericTimes.empty() ? _inlineTimes.data() : _genericTimes.data();

    // Random tries can fail to find a gap, so they are limited: a target of 3 allows 200 draws.
    // The plan may then hold fewer times than the target.
    for (int draws = (target + 1) * kDrawsPerFlash; draws > 0 && _count < target; --draws) {
        const float candidate = Random::Range(minT, maxT);
        const auto isTooClose = [&](float time) { return std::abs(time - candidate) < spacing; };
        if (std::none_of(times, times + _count, isTooClose)) times[_count++] = candidate;
    }
    // LateUpdate steps through the times with a single index, which works only in ascending order.
    std::ranges::sort(std::span(times, _count));

    Random::Restore(saved);
}

std::span<const float> ParticleFlashSpriteSpawner::FlashPlan::Times() const {
    // The storage is looked up on each call, because a plan moves when _plans grows or shifts, and
    // a kept pointer to its inline array would dangle.
    return {_genericTimes.empty() ? _inlineTimes.data() : _genericTimes.data(),
            static_cast<std::size_t>(_count)};
}

void ParticleFlashSpriteSpawner::Describe(Fields& fields) {
    fields("basePS", basePS);
    fields("flashPS", flashPS);
    fields("everyNth", everyNth);
    fields("flashDuration", flashDuration);
    fields("flashCenterFrom", flashCenterFrom);
    fields("flashCenterTo", flashCenterTo);
    fields("flashCountMin", flashCountMin);
    fields("flashCountMax", flashCountMax);
    fields("minFlashSpacing01", minFlashSpacing01);
}

void ParticleFlashSpriteSpawner::OnCreate() {
    _particles.resize(InitialParticleCapacity);
    _plans.reserve(InitialPlanCapacity);
}

void ParticleFlashSpriteSpawner::LateUpdate(float) {
    if (!basePS || !flashPS) return;
    const std::span<const Particle> particles = ReadParticles();
    if (particles.empty()) {
        ResetState();
        return;
    }

    for (const Particle& particle : particles) {
        if (!particle.IsOneIn(everyNth) || particle.startLifetime <= kNegligible || particle.randomSeed == 0)
            continue;
        // This reference holds only until the next call of PlanFor, which may insert and move the
        // plans.
        FlashPlan& plan = PlanFor(particle.randomSeed);
        const std::span<const float> times = plan.Times();
        // A long frame can pass several times at once: an age that goes from 0.2 to 0.4 over times
        // of 0.25 and 0.35 emits two flashes. The index stays in the plan, so no time flashes
        // twice.
        for (; plan.nextIndex < std::ssize(times) && particle.Age() >= times[plan.nextIndex];
             ++plan.nextIndex) {
            EmitFlash(particle);
        }
    }
    if (!basePS->IsAlive()) ResetState();
}

std::span<const Particle> ParticleFlashSpriteSpawner::ReadParticles() {
    const std::span<const Particle> live = basePS->Particles();
    // 65 particles grow the buffer to 128. The returned span covers just the live ones, as older
    // copies may lie behind them.
    if (live.size() > _particles.size()) _particles.resize(std::bit_ceil(live.size()));
    std::ranges::copy(live, _particles.begin());
    return {_particles.data(), live.size()};
}

ParticleFlashSpriteSpawner::FlashPlan& ParticleFlashSpriteSpawner::PlanFor(std::uint32_t seed) {
    // Finds either the plan or the place where a new one keeps the order by seed.
    auto entry = std::ranges::lower_bound(_plans, seed, {}, [](const auto& plan) { return plan.first; });
    if (entry == _plans.end() || entry->first != seed) {
        const auto [from, to] = std::minmax(flashCenterFrom, flashCenterTo);
        const int minCount = std::max(flashCountMin, 0);
        entry = _plans.emplace(
            entry, seed,
            FlashPlan(seed, from, to, minCount, std::max(flashCountMax, minCount), minFlashSpacing01));
    }
    return entry->second;
}

void ParticleFlashSpriteSpawner::EmitFlash(const Particle& particle) {
    Particle flash = particle;
    flash.startSize = basePS->CurrentSize(particle);
    // Both lifetimes are set, so the flash starts at the beginning of its own life and not at the
    // particle's age.
    flash.startLifetime = flash.remainingLifetime = flashDuration;
    flash.startColor = kWhite;
    flashPS->Emit(flash);
}

}  // namespace brivolt
