#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brivolt::bake {

using Path = std::filesystem::path;
using Json = nlohmann::ordered_json;

/// A fault in the content. It stops the build with one line that names the file.
struct ContentError : std::runtime_error {
    ContentError(const Path& file, std::string_view problem);
};

/// The body of a bake step's main: calls the step with the assets folder and the folder to write to.
int Run(int argc, char** argv, void (*step)(const Path& assets, const Path& baked));

/// The files below a folder with that extension, sorted. A missing folder has none.
std::vector<Path> FilesIn(const Path& folder, std::string_view extension);

std::string ReadFile(const Path& file);

/// Makes the file's folder if need be.
void WriteFile(const Path& file, std::string_view bytes);

/// Reads YAML as JSON. Unquoted numbers, true, false and null keep their type; "<<" merges a map.
Json ReadYaml(const Path& file);
Json ParseYaml(const std::string& text);

}  // namespace brivolt::bake
