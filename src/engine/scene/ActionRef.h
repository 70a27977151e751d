#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Fields.h"

namespace brivolt {

/// A field that names an action from some component's Describe, such as what a button does.
///
/// In data it is `{target: GameController, action: BtnPlayPressed, arg: 2}`. Without a target the action is
/// looked for on the object itself and then on those above it, and its bare name will do.
class ActionRef {
public:
    const std::string& Name() const { return _name; }
    std::optional<int> Argument() const { return _argument; }

    /// Does nothing when unset, or when the target is gone.
    void Invoke() const;

private:
    friend struct FieldType<ActionRef>;

    Handle<Component> _target;
    std::string _name;
    std::optional<int> _argument;
    mutable std::function<void(int)> _call;
};

template <>
struct FieldType<ActionRef> {
    static void Read(ActionRef& action, const Data& data);
    static void Relink(ActionRef& action, const Twins& twins);
};

}  // namespace brivolt
