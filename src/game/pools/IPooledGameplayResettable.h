#pragma once

namespace brivolt {

/// A component of a pooled object with state to forget between uses.
class IPooledGameplayResettable {
public:
    /// Back to the state of a fresh instance. Runs both when the object is taken and when it is returned.
    virtual void ResetForPool() = 0;

protected:
    ~IPooledGameplayResettable() = default;
};

}  // namespace brivolt
