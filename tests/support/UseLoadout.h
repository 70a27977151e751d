#pragma once

#include "weapons/Loadout.h"

namespace brivolt {

/// Makes the running game hand out exactly these shots on that level, and forget its other predefined levels.
void UseLoadout(int levelIndex, const Loadout& loadout);

}  // namespace brivolt
