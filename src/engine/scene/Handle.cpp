/*
 * Gives each Tracked a reusable slot whose generation rises at destruction, so that handles to the
 * former occupant stop matching.
 */
#include "engine/scene/Handle.h"

namespace brivolt {

Tracked::Tracked() {
    if (s_freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(s_generations.size());
        s_generations.push_back(0);
    } else {
        _slot = s_freeSlots.back();
        s_freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++s_generations[_slot];
    s_freeSlots.push_back(_slot);
}

}  // namespace brivolt
