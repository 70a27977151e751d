#pragma once

#include "app/Components.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/desktop/SystemInfo.h"

namespace brivolt {

/// An empty world with the real assets and every component.
struct BenchWorld {
    BenchWorld() { RegisterComponents(world.Components()); }

    ManualClock clock{0};
    World world{clock, SystemInfo::AssetsFolder()};
};

}  // namespace brivolt
