#pragma once

#include <string_view>
#include <vector>

#include "bake/levels/Line.h"

namespace brivolt::bake {

/// Flattens SVG path data, "circle CX CY R" or "ellipse CX CY RX RY" to one line for each subpath, with a
/// point every two units or so. Throws std::invalid_argument for anything else.
std::vector<Line> FlattenPath(std::string_view path);

}  // namespace brivolt::bake
