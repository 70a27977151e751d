/*
 * Starts components and calls their per-frame updates. Reschedule queues a running component until
 * RunStarts has started it, and only then puts it on the update rosters. Each roster stores a
 * component's position in the component itself, so leaving needs no search.
 */
#include "engine/scene/ComponentScheduler.h"

#include "engine/scene/SceneObject.h"

namespace brivolt {

void ComponentScheduler::Reschedule(Component& component) {
    if (component._running && !component._started) _starting.emplace_back(component);
    const bool live = component._running && component._started;
    _updates.Set(component, live && component._hasUpdate);
    _lateUpdates.Set(component, live && component._hasLateUpdate);
}

void ComponentScheduler::RunStarts() {
    // By index: a start may make more objects, which start in this same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        // A component switched off and on before its start is queued twice; the second entry is
        // skipped here.
        if (!component || !component->_running || component->_started) continue;
        if (component->Object().IsDoomed()) continue;
        component->_started = true;
        Reschedule(*component);
        component->Start();
    }
    _starting.clear();
}

void ComponentScheduler::RunUpdates(float dt) {
    _updates.Call(&Component::Update, dt);
}

void ComponentScheduler::RunLateUpdates(float dt) {
    _lateUpdates.Call(&Component::LateUpdate, dt);
}

void ComponentScheduler::Roster::Set(Component& component, bool member) {
    int& slot = component.*_slot;
    if (member == (slot >= 0)) return;
    if (member) {
        slot = static_cast<int>(_members.size());
        _members.push_back(&component);
    } else {
        // Erasing would shift the members under a walk in progress.
        _members[std::exchange(slot, -1)] = nullptr;
        _hasGaps = true;
    }
}

void ComponentScheduler::Roster::Call(void (Component::*step)(float), float dt) {
    if (std::exchange(_hasGaps, false)) {
        std::erase(_members, nullptr);
        int slot = 0;
        // Closing gaps moves members: of [A, null, C], C goes from slot 2 to 1.
        for (Component* member : _members) member->*_slot = slot++;
    }
    // The count is fixed beforehand, so members added during the walk wait for the next one.
    for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
        if (Component* member = _members[i]) (member->*step)(dt);
    }
}

}  // namespace brivolt
