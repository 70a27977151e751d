#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace brivolt {

class ParticleSystem;

/// Makes some particles of a burst glint: at a few moments of their life it puts a flash where they are.
class ParticleFlashSpriteSpawner final : public Component {
public:
    static constexpr int InitialParticleCapacity = 64;
    static constexpr int InitialPlanCapacity = 256;
    static constexpr int InlineFlashPlanCapacity = 3;

    /// When one particle flashes, as ascending shares of its life.
    class FlashPlan {
    public:
        /// Depends on the seed alone, and leaves the random source as it was.
        FlashPlan(std::uint32_t seed, float minT, float maxT, int minCount, int maxCount, float spacing);

        std::span<const float> Times() const;

        int nextIndex = 0;

    private:
        std::array<float, InlineFlashPlanCapacity> _inlineTimes{};
        std::vector<float> _genericTimes;  // only for more times than fit inline
        int _count = 0;
    };

    /// Forgets every plan.
    void ResetState() { _plans.clear(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate(float dt) override;

    /// A copy of the live particles of `basePS`: a flash emitted into that very system may move them.
    std::span<const Particle> ReadParticles();
    FlashPlan& PlanFor(std::uint32_t seed);
    void EmitFlash(const Particle& particle);

    Handle<ParticleSystem> basePS;
    Handle<ParticleSystem> flashPS;
    int everyNth = 10;
    float flashDuration = 0.5f;
    float flashCenterFrom = 0.2f;
    float flashCenterTo = 0.5f;
    int flashCountMin = 1;
    int flashCountMax = 3;
    float minFlashSpacing01 = 0.08f;

    std::vector<Particle> _particles;  // only grows, in powers of two
    // Sorted by seed. A hash map would allocate for every plan.
    std::vector<std::pair<std::uint32_t, FlashPlan>> _plans;
};

}  // namespace brivolt
