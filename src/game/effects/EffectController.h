#pragma once

#include "engine/scene/Component.h"
#include "game/pools/IPooledGameplayResettable.h"

namespace brivolt {

/// An effect that its own animation ends, by calling RemoveSelf.
class EffectController final : public Component, public IPooledGameplayResettable {
public:
    Event<> Finished;

    void RemoveSelf();
    void ResetForPool() override { Finished.Clear(); }

    void Describe(Fields& fields) override;
};

}  // namespace brivolt
