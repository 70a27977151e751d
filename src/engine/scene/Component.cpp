/*
 * Keeps a component's notices, routines and scheduling in step with its enabled flag and its
 * object's activity. Reconcile compares the state that is due with the last one, so calling it
 * again without a change sends nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInScene()) return {};
    _hasRoutines = true;
    return PerWorld<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    PerWorld<RoutineScheduler>().Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) PerWorld<RoutineScheduler>().StopAllOf(*this);
}

// Being called at all shows that there is no override, so the component leaves the list for good.
void Component::Update(float /*dt*/) {
    // An override that calls this base version drops off the list as well.
    _hasUpdate = false;
    PerWorld<ComponentScheduler>().Reschedule(*this);
}

void Component::LateUpdate(float /*dt*/) {
    _hasLateUpdate = false;
    PerWorld<ComponentScheduler>().Reschedule(*this);
}

void Component::WatchTransform() {
    _object->_watched = true;
}

void Component::Reconcile() {
    if (_object->IsActiveInScene() && !std::exchange(_created, true)) OnCreate();
    // Depends on the object alone: disabling just the component leaves its routines running.
    if (!_object->IsActiveInScene()) StopAllRoutines();

    // Worked out after OnCreate, which may itself have disabled the component.
    const bool shouldRun = _enabled && _object->IsActiveInScene();
    if (std::exchange(_running, shouldRun) == shouldRun) return;

    PerWorld<ComponentScheduler>().Reschedule(*this);
    if (shouldRun) {
        OnEnable();
    } else {
        _subscriptions.clear();
        OnDisable();
    }
}

}  // namespace brivolt
