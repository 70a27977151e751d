#pragma once

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/Scene.h"

namespace brivolt {

/// The base of every long-lived manager: one T per world, found in the scene or made on first use.
template <class T>
class QZSingleton : public Component {
public:
    /// Null once the instance has been destroyed, which code on the way out must accept.
    static T* Instance() {
        Statics& statics = PerWorld<Statics>();
        if (statics._applicationIsQuitting) return nullptr;

        const std::scoped_lock guard(statics._lock);
        if (!statics._instance) statics._instance = Scene::FindComponent<T>();
        if (!statics._instance) {
            SceneObject& object = Scene::Create("(qz_singleton) " + TypeName(typeid(T)));
            statics._instance = object.AddComponent<T>();
            Scene::KeepAcrossScenes(object);
        }
        return statics._instance;
    }

    /// For onlookers, who must not be the cause of its creation.
    static T* InstanceIfCreated() { return PerWorld<Statics>()._instance; }

protected:
    virtual void OnDestroyed() {}

private:
    struct Statics {
        Handle<T> _instance;
        std::recursive_mutex _lock;  // a manager may ask for itself while it is being created
        bool _applicationIsQuitting = false;
    };

    void OnDestroy() final {
        PerWorld<Statics>()._applicationIsQuitting = true;
        OnDestroyed();
    }
};

}  // namespace brivolt
