#pragma once

#include <string>

#include "bake/levels/Level.h"

namespace brivolt::bake {

/// Writes the three resources of a level: the template `name`, the shapes of its tubes and its break meshes.
void WriteLevel(const Level& level, const Path& baked, const std::string& name);

}  // namespace brivolt::bake
