/*
 * Runs routines from their start to their first wait, then resumes the due ones at each Step.
 * Stopping only marks a routine as ended, and its frame stays allocated until Sweep.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Time.h"

namespace brivolt {
namespace {

bool IsDue(const Routine::promise_type& root) {
    // Three frames are 0.05 s, whichever way the two were rounded.
    constexpr double kRounding = 1e-6;
    return Time::Frame() >= root.wakeFrame &&
           (root.wakesInRealTime ? Time::Real() : Time::Now()) + kRounding >= root.wakeTime;
}

}  // namespace

RoutineId RoutineScheduler::Start(const Component& owner, Routine routine) {
    // Refers into the coroutine frame, which stays put when the Routine is moved or the vector
    // grows.
    Routine::promise_type& root = routine._frame.promise();
    root.id = RoutineId{++_lastId};
    root.owner = &owner;
    root.innermost = routine._frame;
    _routines.push_back(std::move(routine));
    Resume(root);
    return root.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (const Routine& routine : _routines) {
        if (routine._frame.promise().id == id) routine._frame.promise().ended = true;
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const Routine& routine : _routines) {
        if (routine._frame.promise().owner == &owner) routine._frame.promise().ended = true;
    }
}

void RoutineScheduler::Step() {
    // The count is fixed beforehand: a routine started during the step has already run to its
    // first wait.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        Routine::promise_type& root = _routines[i]._frame.promise();
        if (!root.ended && IsDue(root)) Resume(root);
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(_routines, [](const Routine& routine) { return routine._frame.promise().ended; });
}

// Entering and leaving nested routines goes through this loop, so a long run of them uses no stack.
void RoutineScheduler::Resume(Routine::promise_type& root) {
    while (!root.ended) {
        const Routine::Frame frame = root.innermost;
        frame.resume();
        if (frame.done()) {
            // The awaiting routine continues in the next round. A root has no parent, so its
            // finish ends the whole.
            root.innermost = frame.promise().parent;
            if (!root.innermost) root.ended = true;
        } else if (root.innermost == frame) {
            // Not done and still innermost means that it waits for time. Had it awaited another
            // routine, innermost would have changed and the loop would enter that one.
            return;
        }
    }
}

}  // namespace brivolt
