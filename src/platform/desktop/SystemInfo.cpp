/*
 * Asks SDL, the environment and the file system for the player's languages and for the folders
 * that hold the assets and the progress. Nothing is kept between calls; the two folder lookups try
 * their candidates in order and throw when none will do.
 */
#include "platform/desktop/SystemInfo.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace brivolt::SystemInfo {
namespace {

// SDL allocates these results, so they must go back through SDL_free, not delete.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// A relative value counts as unset, so the result is either absolute or empty.
std::filesystem::path FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> codes;
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list ends with an entry whose language is null; when SDL returns no list at all, the
    // result is empty.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        codes.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                        : locale->language);
    }
    return codes;
}

std::filesystem::path AssetsFolder() {
    const SdlOwned<char> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path program = base ? base.get() : ".";
    const std::filesystem::path built = program / "assets";
    // For a program in /usr/bin this becomes /usr/share/brivolt.
    const std::filesystem::path installed = (program / "../share/brivolt").lexically_normal();
    if (std::filesystem::is_directory(built)) return built;
    if (std::filesystem::is_directory(installed)) return installed;
    throw std::runtime_error(
        fmt::format("the assets are neither in {} nor in {}", built.string(), installed.string()));
}

std::filesystem::path DefaultDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "brivolt";
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share/brivolt";
    throw std::runtime_error("there is no home folder to keep progress in: name one with --data-dir");
}

}  // namespace brivolt::SystemInfo
