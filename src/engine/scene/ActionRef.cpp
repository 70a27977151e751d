/*
 * Finds and calls the component action that a data field names. Read picks the target component,
 * and Relink moves a copied reference to the copy's own component. Invoke calls through a function
 * that is looked up once and then kept.
 */
#include "engine/scene/ActionRef.h"

namespace brivolt {
namespace {

Component* FindActor(const SceneObject& object, std::string_view action) {
    for (const auto& component : object.Components()) {
        if (Fields().Of(*component).FindAction(action)) return component.get();
    }
    return nullptr;
}

}  // namespace

void ActionRef::Invoke() const {
    if (!_target) return;
    // Covers a reference that was read but not yet relinked.
    if (!_call) _call = Fields().Of(*_target).FindAction(_name);
    _call(_argument.value_or(0));
}

void FieldType<ActionRef>::Read(ActionRef& action, const Data& data) {
    action = {};
    if (data.IsNull()) return;

    Handle<SceneObject> target;
    if (data.IsMap()) {
        Fields fields;
        fields("target", target);
        fields("action", action._name);
        fields("arg", action._argument);
        fields.Read(data);
    } else {
        action._name = data.Text();
    }

    if (target) {
        action._target = FindActor(*target, action._name);
    } else {
        // Stops at the nearest object with such an action, starting with the owner itself.
        for (const SceneObject* object = data.Owner(); object && !action._target; object = object->Parent()) {
            action._target = FindActor(*object, action._name);
        }
    }
    if (!action._target) data.Fail("nothing there has the action \"" + action._name + "\"");
}

void FieldType<ActionRef>::Relink(ActionRef& action, const Twins& twins) {
    // The function copied along is bound to the old target, so it is looked up again on the new
    // one.
    brivolt::Relink(action._target, twins);
    // Bound now, so that the first call allocates nothing.
    action._call = action._target ? Fields().Of(*action._target).FindAction(action._name) : nullptr;
}

}  // namespace brivolt
