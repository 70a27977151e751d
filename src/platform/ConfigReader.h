#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/Config.h"

namespace brivolt {

/// One line that names the file and the member. Never holds a value, which might be a key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Overrides the members of `config` that the JSON text names. `source` is what an error calls the text.
void ApplyConfigText(Config& config, std::string_view text, std::string_view source);
void ApplyConfigFile(Config& config, const std::filesystem::path& file);

/// Reads the build's own file, which must hold the preferences key.
Config ReadBuildConfig(const std::filesystem::path& file);

}  // namespace brivolt
