/*
 * Applies the list that Describe filled to data, to another object's list, or to a lookup of
 * actions by name.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

namespace brivolt {

void Fields::Read(const Data& map) const {
    map.ForEachMember([this](std::string_view name, const Data& value) {
        bool known = false;
        // Does not stop at the first match, as one name may fill several fields: RectTransform
        // lists "anchor" twice.
        for (const Field& field : _fields) {
            if (field.name != name) continue;
            field.operations->read(field.value, value);
            known = true;
        }
        if (!known) value.Fail("there is no such field");
    });
}

void Fields::CopyFrom(const Fields& original, const Twins& twins) const {
    BRIVOLT_ASSERT(_fields.size() == original._fields.size());
    // Pairs fields by index. Given itself as original, it copies nothing and only relinks.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].operations->copy(_fields[i].value, original._fields[i].value, twins);
    }
}

std::function<void(int)> Fields::FindAction(std::string_view name) const {
    const auto action = std::ranges::find(_actions, name, &NamedAction::name);
    return action != _actions.end() ? action->call : nullptr;
}

}  // namespace brivolt
