#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

namespace brivolt {

class RectTransform;

/// What a change of parent leaves as it was.
enum class Keep { Local, World };

/// A node of the scene: a placement, its components and its children. Made through Scene.
///
/// The world is flat. Rotation is in degrees about the view axis, counter-clockwise; z only sorts, and adds
/// up along the hierarchy untouched by scale.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    /// Active, and so is everything above it.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    /// Removes the object and its children at the end of the frame. Until then it is as it was.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    /// Null at the top of the scene.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Becomes the parent's last child. Where either parent is scaled to nothing, Keep::World keeps the
    /// local scale, as the size in the world says nothing then.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant of that name, or with "Panel/Label" the nearest Label below the nearest Panel.
    SceneObject* Find(std::string_view path) const;

    /// Visits this object and all below it, active or not, parents first. The visitor must not rearrange
    /// them.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        visit(*this);
        for (const auto& child : _children) child->Walk(visit);
    }

    Vec3 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec3 Position() const { return {LocalToWorld().origin, _worldZ}; }
    float Rotation() const;
    Vec2 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const {
        if (_moved) UpdateLocalToWorld();
        return _localToWorld;
    }

    /// The object's rectangle if it is a widget, else null.
    RectTransform* Rectangle() const { return _rectangle; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(Component::Factory factory);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }

    /// The first component that is a T, which may be any base or interface; null without one.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// For a component that must be there: without one the content is at fault, and an AssetError says so.
    template <class T>
    T& GetComponent() const {
        T* component = FindComponent<T>();
        if (!component) ReportMissingComponent(typeid(T));
        return *component;
    }

    /// On this object or the nearest above it that has one.
    template <class T>
    T* FindComponentAbove() const {
        T* component = FindComponent<T>();
        return component || !_parent ? component : _parent->FindComponentAbove<T>();
    }

    /// Of this object and all below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> FindComponentsBelow() {
        std::vector<T*> found;
        Walk([&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// Takes in an object that is in no scene yet, such as a fresh copy.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<SceneObject> child);
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    void MarkMoved();
    void UpdateLocalToWorld() const;
    [[noreturn]] void ReportMissingComponent(const std::type_info& type) const;

    Vec3 _position{};
    float _rotation = 0;
    Vec2 _scale{1, 1};
    mutable bool _moved = true;  // when set, it is set on all below as well
    bool _watched = false;
    bool _active = true;
    bool _activeInScene = false;
    bool _doomed = false;
    bool _survivesSceneChange = false;
    bool _isSceneRoot = false;
    int _layer = 0;
    RectTransform* _rectangle = nullptr;
    SceneObject* _parent = nullptr;
    mutable Affine _localToWorld;
    mutable float _worldZ = 0;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

}  // namespace brivolt
