#pragma once

#include "bake/sounds/Signal.h"

namespace brivolt::bake {

/// Adds the ring of a room that takes `decay` seconds to fall silent.
void AddReverb(Channels& mix, const Samples& send, double decay);

/// Adds ever duller repeats, `gap` seconds apart, that bounce between the channels.
void AddEchoes(Channels& mix, Samples send, double gap);

}  // namespace brivolt::bake
