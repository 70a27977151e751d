#pragma once

#include "bake/common/Bake.h"

namespace brivolt::bake {

/// Throws a ContentError that names the file and the rule for a weapon catalogue (BulletsInLevels) that
/// would hand out a weapon the game cannot make, list one twice, or stall the tutorial. `assets` is where
/// its templates are looked for.
void CheckCatalogue(const Path& file, const Json& catalogue, const Path& assets);

}  // namespace brivolt::bake
