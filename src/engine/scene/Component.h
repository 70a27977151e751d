#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace brivolt {

class Fields;
class SceneObject;

/// One behaviour of a scene object, which owns it. Override only the notices you need: a component
/// without Update or LateUpdate costs nothing per frame.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// Lists the designer-set fields and the button actions, for loading and copying. See Fields.
    virtual void Describe(Fields& /*fields*/) {}

    /// Runs the routine's first step at once. It ends when the object is deactivated or destroyed; on an
    /// inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active (inside Instantiate), with all described fields set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update, when whoever made the object has had time to set it up.
    virtual void Start() {}
    virtual void Update(float dt);
    virtual void LateUpdate(float dt);
    virtual void OnDisable() {}

    /// Only for a component that has had OnCreate.
    virtual void OnDestroy() {}

    /// The application leaves or comes back, and loses or regains the focus.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// The object's rectangle has changed its size.
    virtual void OnRectChanged() {}

    /// After WatchTransform: the object has moved, turned or been scaled in the world since its placement
    /// was last read. Only take note here, as the rest of the hierarchy is still being told.
    virtual void OnTransformChanged() {}
    void WatchTransform();

    /// Follows an event until this component is disabled. Call it from OnEnable.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        _subscriptions.push_back(event.Subscribe(std::move(listener)));
    }

private:
    friend class ComponentScheduler;
    friend class RectTransform;
    friend class Scene;
    friend class SceneObject;

    /// Sends whichever of OnCreate, OnEnable and OnDisable are due.
    void Reconcile();

    SceneObject* _object = nullptr;
    Factory _factory = nullptr;
    std::vector<Subscription> _subscriptions;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace brivolt
