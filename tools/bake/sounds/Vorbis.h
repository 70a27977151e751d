#pragma once

#include <string>

#include "bake/sounds/Signal.h"

namespace brivolt::bake {

/// The bytes of an Ogg Vorbis file.
std::string EncodeVorbis(const Channels& channels);

}  // namespace brivolt::bake
