#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

namespace brivolt {

/// The arguments, and the ways of failing, that the game shares with the tools that play it.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void RequireDataFolder();
    void AddNumber(const std::string& name, std::optional<std::int64_t>& value, std::int64_t max,
                   const std::string& help);

    /// Reads the arguments, then runs the program. Any failure becomes one line on standard error and the
    /// exit status: 2 for bad arguments or configuration, 1 for the rest.
    int Run(int argc, char** argv, const std::function<void()>& program);

    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> configFile;
    std::optional<glm::ivec2> size;

private:
    int Fail(int status, std::string_view why) const;

    std::unique_ptr<CLI::App> _parser;
};

}  // namespace brivolt
