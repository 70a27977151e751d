/*
 * Each world has one list of enabled drawables, and each drawable remembers its slot there so that
 * it can leave without a search. BackToFront sorts that list in place, then rewrites the slots
 * that OnDisable depends on.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Fields.h"

namespace brivolt {

void Drawable::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
}

std::span<Drawable* const> Drawable::BackToFront() {
    std::vector<Drawable*>& enabled = PerWorld<Registry>().enabled;
    for (Drawable* drawable : enabled) drawable->_z = drawable->Object().Position().z;
    std::ranges::sort(enabled, {}, [](const Drawable* drawable) {
        // The z is negated so that the larger one is drawn first: 5 sorts as -5, ahead of 1 as -1.
        return std::tuple(drawable->_sortingOrder, -drawable->_z, drawable->_enabledAs);
    });
    for (std::size_t slot = 0; slot < enabled.size(); ++slot) enabled[slot]->_slot = slot;
    return enabled;
}

void Drawable::OnEnable() {
    Registry& registry = PerWorld<Registry>();
    _enabledAs = ++registry.enablings;
    _slot = registry.enabled.size();
    registry.enabled.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& enabled = PerWorld<Registry>().enabled;
    // The last entry fills the gap, which upsets the order until the next sort. It also works when
    // this is the last entry.
    enabled[_slot] = enabled.back();
    enabled[_slot]->_slot = _slot;
    enabled.pop_back();
}

}  // namespace brivolt
