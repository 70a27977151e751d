/*
 * Keeps the tree of objects, in which each parent owns its children, and the cached activity that
 * depends on it. A move to another parent goes through Detach and Attach, after which the
 * rectangle and the activity are refreshed for the new place. A change of activity first settles
 * the flags of the whole affected subtree and only then lets the components react.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace brivolt {
namespace {

/// The components waiting for notice of a change of activity. A stack, as a notice may cause more changes.
struct PendingNotices {
    std::vector<Handle<Component>> components;
};

}  // namespace

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Without a parent an object counts as inactive, so a fresh copy wakes only once it is
    // adopted.
    if (_activeInScene == (_active && _parent && _parent->_activeInScene)) return;

    auto& pending = PerWorld<PendingNotices>().components;
    const std::size_t first = pending.size();
    SpreadActivity(pending);
    // Reconcile may lead back into RefreshActivity. The inner call appends beyond `end` and
    // shrinks the list to where it found it, so the entries here stay in place; indexes are used
    // because the vector may reallocate.
    for (std::size_t i = first, end = pending.size(); i < end; ++i) pending[i]->Reconcile();
    pending.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Handle<Component>>& affected) {
    // Flipping is enough, as the caller has found this flag to be out of date. A child that is
    // itself active had the same value as its parent and flips along; one that is switched off is
    // inactive before and after, so its branch is skipped.
    _activeInScene = !_activeInScene;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) {
        if (child->_active) child->SpreadActivity(affected);
    }
}

void SceneObject::Destroy() {
    // The exchange lets a second Destroy pass without condemning the object twice.
    if (!std::exchange(_doomed, true)) Scene::Condemn(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *child;
    Attach(std::move(child));
    if (adopted._rectangle) adopted._rectangle->Refresh();
    adopted.RefreshActivity();
    return adopted;
}

// Sets only ownership and placement. The callers must refresh the rectangle and the activity
// afterwards.
void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->MarkMoved();
    _children.push_back(std::move(child));
}

// Needs a parent. Ownership is moved out first, so the erase removes an empty slot and not the
// object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : Scene::Root();
    if (&newParent == _parent) return;
    // The new parent must not be this object or lie below it, or the branch would come to own
    // itself.
    for (const SceneObject* above = &newParent; above; above = above->_parent) BRIVOLT_ASSERT(above != this);

    if (keep == Keep::Local) {
        newParent.Adopt(Detach());
        return;
    }

    // Read while the old parents still apply; after Detach these would give other values.
    const Vec3 position = Position();
    const float rotation = Rotation();
    if (!_parent->LocalToWorld().IsFlat() && !newParent.LocalToWorld().IsFlat()) {
        // An object of world scale 6 gets local scale 3 under a parent of scale 2. Writing the
        // field directly is enough, as Attach marks the object as moved.
        _scale = Scale() / newParent.Scale();
    }
    newParent.Attach(Detach());
    if (_rectangle) _rectangle->Refresh();
    // These convert through the new parent and so must follow Attach. Activity comes last, so that
    // components are notified with the final placement.
    SetPosition(position);
    SetRotation(rotation);
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) const {
    BRIVOLT_ASSERT(index >= 0 && index < ChildCount());
    return *_children[index];
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        // Moving a in a b c d to index 2 gives b c a d; the other branch, moving d to index 1,
        // gives a d b c.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount() - 1);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    // Breadth first, so nearer matches are tried before deeper ones. A Panel without the wanted
    // Label does not end the search: it is queued like any other child and the next Panel gets its
    // turn.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name) {
                SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
                if (found) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    Component& component = *_components.emplace_back(factory());
    component._object = this;
    component._factory = factory;
    // The rectangle must be known before Reconcile, where the component may first come to life.
    if (factory == &MakeComponent<RectTransform>) {
        _rectangle = static_cast<RectTransform*>(&component);
        _rectangle->Refresh();
    }
    component.Reconcile();
    return component;
}

void SceneObject::ReportMissingComponent(const std::type_info& type) const {
    std::string path = _name;
    for (const SceneObject* above = Parent(); above; above = above->Parent())
        path.insert(0, above->_name + "/");
    throw AssetError(fmt::format("the object {} has no {}", path, TypeName(type)));
}

}  // namespace brivolt
