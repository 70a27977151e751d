#pragma once

namespace brivolt::bake {

// From the package fonts-comfortaa.
inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* kFontLicenceFile = "/usr/share/doc/fonts-comfortaa/copyright";

}  // namespace brivolt::bake
