#pragma once

#include <vector>

namespace brivolt {

/// What runs before the first scene, in order.
std::vector<void (*)()> StartUpHooks();

}  // namespace brivolt
