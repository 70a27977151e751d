#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brivolt::SystemInfo {

/// The player's languages, best first, as "pt-BR" or "de".
std::vector<std::string> PreferredLocales();

/// The baked assets: beside the program in a build folder, or in ../share/brivolt once installed.
/// Throws when they are in neither place.
std::filesystem::path AssetsFolder();

/// $XDG_DATA_HOME/brivolt. Throws when the player has no home folder.
std::filesystem::path DefaultDataFolder();

}  // namespace brivolt::SystemInfo
