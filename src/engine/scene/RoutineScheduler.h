#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace brivolt {

/// Steps the running routines in the order they were started. Components reach it through StartRoutine.
class RoutineScheduler {
public:
    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    void Step();

    /// Frees the routines that have ended. Stopping cannot: a routine may stop itself.
    void Sweep();

private:
    static void Resume(Routine::promise_type& root);

    std::vector<Routine> _routines;
    std::uint64_t _lastId = 0;
};

}  // namespace brivolt
