#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "platform/Assert.h"

namespace brivolt {

/// Something that handles can point at: a scene object or a component. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Handle;

    // These outlive every world, so that a handle from a finished world stays stale in the next.
    static inline std::vector<std::uint32_t> s_generations;
    static inline std::vector<std::uint32_t> s_freeSlots;

    std::uint32_t _slot;
};

/// A pointer that turns null once its target is gone. Every reference kept across a frame is one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target) {
        if (!target) return;
        _slot = static_cast<const Tracked*>(target)->_slot;
        _generation = Tracked::s_generations[_slot];
    }
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return _target && Tracked::s_generations[_slot] == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        BRIVOLT_ASSERT(Get());
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace brivolt
