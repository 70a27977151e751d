#pragma once

#include "platform/Assert.h"

namespace brivolt {

namespace detail {

template <class T>
inline T* perWorld = nullptr;

template <class T>
inline T* provided = nullptr;

void AtWorldEnd(void (*cleanUp)());

}  // namespace detail

/// The running world's one T, made on first use and destroyed after the last scene object. This is where
/// state lives that would otherwise be static, so that the next world starts afresh.
template <class T>
T& PerWorld() {
    if (!detail::perWorld<T>) {
        detail::perWorld<T> = new T();
        detail::AtWorldEnd([] {
            delete detail::perWorld<T>;
            detail::perWorld<T> = nullptr;
        });
    }
    return *detail::perWorld<T>;
}

/// The platform facility that World::Provide has handed in, or null.
template <class T>
T* FindService() {
    return detail::provided<T>;
}

template <class T>
T& Service() {
    BRIVOLT_ASSERT(FindService<T>());
    return *FindService<T>();
}

}  // namespace brivolt
