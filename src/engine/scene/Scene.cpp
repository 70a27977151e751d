/*
 * Creates, copies and removes the objects below one root per world. Instantiating builds a
 * detached copy, points its references at the copied objects, and only then adopts it into the
 * tree. Removal and scene changes are put off: Condemn and Load merely note what is wanted, and
 * RemoveDoomed and LoadRequested carry it out. RemoveDoomed and Clear both take objects out
 * through Remove.
 */
#include "engine/scene/Scene.h"

#include <optional>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineScheduler.h"

namespace brivolt {
namespace {

struct SceneState {
    SceneObject root{"Scene"};
    std::vector<Handle<SceneObject>> doomed;
    std::vector<Handle<Component>> leaving;
    std::optional<int> requestedScene;
};

}  // namespace

SceneObject& Scene::Root() {
    SceneObject& root = PerWorld<SceneState>().root;
    root._isSceneRoot = root._activeInScene = true;
    return root;
}

int Scene::ObjectCount() {
    // Starts at -1 because the walk counts the root too.
    int count = -1;
    Root().Walk([&](const SceneObject&) { ++count; });
    return count;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    return (parent ? *parent : Root()).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& Scene::Instantiate(const Template& original, SceneObject* parent) {
    return Instantiate(original.Root(), parent);
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    return (parent ? *parent : Root()).Adopt(Copy(original));
}

SceneObject& Scene::Instantiate(const Template& original, Vec3 position, float rotation,
                                SceneObject* parent) {
    return Instantiate(original.Root(), position, rotation, parent);
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                SceneObject* parent) {
    // Placed before it is activated, so that its creation already sees where it is.
    std::unique_ptr<SceneObject> copy = Copy(original);
    // Held inactive through Adopt and the placing; the original's own setting returns afterwards.
    const bool active = std::exchange(copy->_active, false);
    SceneObject& object = (parent ? *parent : Root()).Adopt(std::move(copy));
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(active);
    return object;
}

// Works in two passes. The first builds the whole tree and fills twins; the second copies the
// fields. A field may point at an object that comes later in the tree, whose twin would not exist
// yet in a single pass.
std::unique_ptr<SceneObject> Scene::Copy(const SceneObject& original) {
    Twins twins;
    std::vector<std::pair<Component*, Component*>> components;

    const auto copyTree = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        auto to = std::make_unique<SceneObject>(from._name);
        twins[&from] = to.get();
        for (const auto& component : from._components) {
            Component& twin = to->AddComponent(component->_factory);
            twin._enabled = component->_enabled;
            twins[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        to->_position = from._position;
        to->_rotation = from._rotation;
        to->_scale = from._scale;
        to->_layer = from._layer;
        to->_active = from._active;
        for (const auto& child : from._children) {
            // A child already condemned in the original is left out, with all below it.
            if (!child->_doomed) to->Attach(self(self, *child));
        }
        return to;
    };
    std::unique_ptr<SceneObject> copy = copyTree(copyTree, original);

    Fields from;
    Fields to;
    for (const auto& [component, twin] : components) to.Of(*twin).CopyFrom(from.Of(*component), twins);
    // The fields were written directly, past the setters, so the rectangles are still to be worked
    // out.
    copy->Walk([](const SceneObject& object) {
        if (object._rectangle) object._rectangle->Refresh();
    });
    return copy;
}

void Scene::KeepAcrossScenes(SceneObject& object) {
    object.SetParent(nullptr);
    // LoadRequested and Clear check this flag on the root's direct children only.
    object._survivesSceneChange = true;
}

void Scene::Load(int index) {
    // A second call before LoadRequested replaces the first.
    PerWorld<SceneState>().requestedScene = index;
}

void Scene::LoadRequested(const std::vector<std::string>& scenes) {
    // Cleared before the work starts, so that a Load called by an arriving scene stands as a new
    // request.
    const std::optional<int> index = std::exchange(PerWorld<SceneState>().requestedScene, std::nullopt);
    if (!index) return;

    // Read whole before the old scene goes, so that a bad file changes nothing.
    const std::unique_ptr<SceneObject> next = Template::Build(scenes.at(*index));
    for (const auto& object : Root()._children) {
        if (!object->_survivesSceneChange) object->Destroy();
    }
    // The old objects go before the new ones are attached, so their OnDestroy does not meet the
    // next scene.
    RemoveDoomed();

    std::vector<SceneObject*> arrivals;
    for (auto& object : next->_children) {
        arrivals.push_back(object.get());
        Root().Attach(std::move(object));
    }
    // Waits until every arrival is attached, so that the first to become active can already find
    // the others.
    for (SceneObject* object : arrivals) object->RefreshActivity();
}

void Scene::Condemn(SceneObject& object) {
    PerWorld<SceneState>().doomed.emplace_back(object);
}

void Scene::RemoveDoomed() {
    auto& doomed = PerWorld<SceneState>().doomed;
    // By index: one object's going may doom another.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // The handle is null if the object has already gone, as when it was condemned twice or
        // went with its parent.
        if (SceneObject* object = doomed[i]) Remove(*object);
    }
    doomed.clear();
    PerWorld<RoutineScheduler>().Sweep();
}

void Scene::Remove(SceneObject& object) {
    object.SetActive(false);

    auto& leaving = PerWorld<SceneState>().leaving;
    // Gathered first and told afterwards, so that OnDestroy may change the tree without disturbing
    // the walk. Components that were never created are not told.
    leaving.clear();
    object.Walk([&](const SceneObject& each) {
        for (const auto& component : each._components) {
            if (component->_created) leaving.emplace_back(*component);
        }
    });
    for (const auto& component : leaving) component->OnDestroy();

    // A routine's locals may still refer to its owner.
    PerWorld<RoutineScheduler>().Sweep();
    object.Detach();
}

void Scene::Clear() {
    // The managers go last, as everything else may call them on its way out.
    const auto& objects = Root()._children;
    while (!objects.empty()) {
        // Searched afresh each round, since an OnDestroy may add or remove objects. Once only
        // survivors are left, they go from the last to the first.
        const auto ordinary =
            std::ranges::find_if(objects, [](auto& each) { return !each->_survivesSceneChange; });
        Remove(ordinary != objects.end() ? **ordinary : *objects.back());
    }
}

void Scene::Notify(void (Component::*notice)(bool), bool value) {
    // The list is complete before the first call, so a notice may alter the tree; whether a
    // component runs is checked just before its turn.
    for (Component* component : Root().FindComponentsBelow<Component>()) {
        if (component->_running) (component->*notice)(value);
    }
}

}  // namespace brivolt
