#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace brivolt {

class Template;

/// The objects of the running world.
class Scene {
public:
    /// An empty, active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Copies a template or a live object: hierarchy, placements and described fields, with references
    /// within the original pointing into the copy. All other state starts afresh. The copy has the
    /// original's local placement, or the given place in the world.
    static SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const Template& original, Vec3 position, float rotation,
                                    SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                    SceneObject* parent = nullptr);

    /// At the end of the frame, replaces the scene by the one of that index in World::SetScenes.
    static void Load(int index);

    /// Moves the object to the top of the scene, where it outlives every change of scene.
    static void KeepAcrossScenes(SceneObject& object);

    /// Holds the objects at the top of the scene, for walking all of them. It is nobody's Parent().
    static SceneObject& Root();
    static int ObjectCount();

    /// The first T on an active object. Searches everything: not for every frame.
    template <class T>
    static T* FindComponent() {
        T* found = nullptr;
        Root().Walk([&](SceneObject& object) {
            if (!found && object.IsActiveInScene()) found = object.FindComponent<T>();
        });
        return found;
    }

private:
    friend class SceneObject;
    friend class World;

    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);
    static void Condemn(SceneObject& object);
    static void RemoveDoomed();
    static void Remove(SceneObject& object);
    static void LoadRequested(const std::vector<std::string>& scenes);
    static void Clear();
    static void Notify(void (Component::*notice)(bool), bool value);
    static void NotifyPause(bool paused) { Notify(&Component::OnPause, paused); }
    static void NotifyFocus(bool focused) { Notify(&Component::OnFocus, focused); }
};

}  // namespace brivolt
