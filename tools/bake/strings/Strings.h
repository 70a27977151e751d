#pragma once

#include "bake/common/Bake.h"

namespace brivolt::bake {

/// Gathers assets/strings/<locale code>.yaml into strings.json, which engine/locale/Localization.cpp
/// explains. English is the model: every other language must have its entries and placeholders, and no
/// others.
void BakeStrings(const Path& assets, const Path& baked);

}  // namespace brivolt::bake
