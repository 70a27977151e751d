#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brivolt {

/// Starts and updates the running components, in the order in which they came to run.
class ComponentScheduler {
public:
    /// Puts the component on the lists it now belongs on, and takes it off the others.
    void Reschedule(Component& component);

    void RunStarts();
    void RunUpdates(float dt);
    void RunLateUpdates(float dt);

private:
    /// A list that may change while it is walked: who leaves leaves a gap until the next walk.
    class Roster {
    public:
        explicit Roster(int Component::*slot) : _slot(slot) {}

        void Set(Component& component, bool member);
        void Call(void (Component::*step)(float), float dt);

    private:
        int Component::*_slot;
        std::vector<Component*> _members;
        bool _hasGaps = false;
    };

    std::vector<Handle<Component>> _starting;
    Roster _updates{&Component::_updateSlot};
    Roster _lateUpdates{&Component::_lateUpdateSlot};
};

}  // namespace brivolt
