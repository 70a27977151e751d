#pragma once

#include <algorithm>
#include <vector>

#include "support/Game.h"

namespace brivolt {

/// Throws straight at one lit lamp after another, which is enough for the first level.
inline void WinByAimingAtLamps(Game& game) {
    for (int shot = 0; shot < 60 && game.State() == "Game"; ++shot) {
        const std::vector<Snapshot::Lamp> lamps = game.Look().lamps;
        game.ThrowAt(std::ranges::find(lamps, "On", &Snapshot::Lamp::state)->at);
        game.RunUntil([&] { return game.Look().projectiles.empty(); });
    }
}

}  // namespace brivolt
