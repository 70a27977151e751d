/*
 * Turns YAML into JSON and gives bake steps their file access and the body of their main. ReadYaml
 * reads the text, parses it and walks the nodes by recursion into JSON whose maps keep insertion
 * order. Faults travel up as exceptions, and Run prints them and makes them an exit code.
 */
#include "bake/common/Bake.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace brivolt::bake {
namespace {

Json ScalarToJson(const YAML::Node& node) {
    // yaml-cpp tags a quoted scalar "!", so "12" in quotes stays text while a plain 12 becomes a
    // number.
    const bool quoted = node.Tag() == "!";
    if (!quoted) {
        // Parses without throwing. Text that is not JSON, such as 007 with its leading zeros,
        // falls through and stays a string.
        Json typed = Json::parse(node.Scalar(), nullptr, false);
        if (typed.is_number() || typed.is_boolean()) return typed;
    }
    return node.Scalar();
}

Json ToJson(const YAML::Node& node) {
    if (node.IsScalar()) return ScalarToJson(node);
    if (node.IsSequence()) {
        Json list = Json::array();
        for (const YAML::Node& item : node) list.push_back(ToJson(item));
        return list;
    }
    if (!node.IsMap()) return nullptr;

    Json map = Json::object();
    for (const auto& member : node) {
        const std::string& key = member.first.Scalar();
        if (key == "<<") {
            // Keys that follow the merge replace the merged ones.
            map.update(ToJson(member.second));
        } else {
            map[key] = ToJson(member.second);
        }
    }
    return map;
}

}  // namespace

ContentError::ContentError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

int Run(int argc, char** argv, void (*step)(const Path& assets, const Path& baked)) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} ASSETS BAKED\n", argv[0]);
        return 2;
    }
    try {
        step(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the result the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the check, since the destructor would swallow a late write error.
    stream << bytes << std::flush;
    if (!stream) throw ContentError(file, "cannot be written");
}

Json ParseYaml(const std::string& text) {
    return ToJson(YAML::Load(text));
}

Json ReadYaml(const Path& file) {
    try {
        return ParseYaml(ReadFile(file));
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw ContentError(file, fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

}  // namespace brivolt::bake
