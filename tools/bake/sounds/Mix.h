#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Signal.h"

namespace brivolt::bake {

/// Plays a recipe. The same recipe always gives the same samples.
Channels Mix(const Recipe& recipe);

}  // namespace brivolt::bake
