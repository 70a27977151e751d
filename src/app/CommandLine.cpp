/*
 * Declares the options that programs share, parses them and turns the outcome into an exit status.
 * A program constructs this, adds its own numbers or requirements, then hands its body to Run,
 * which calls it once parsing has succeeded. The option handlers write straight into this object's
 * members and the caller's variables, so these must stay in place until Run returns. Handlers
 * reject a value by throwing, and Run reports it.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "platform/AppInfo.h"
#include "platform/ConfigReader.h"
#include "platform/Strings.h"

namespace brivolt {
namespace {

// Bad input means a wrong option or configuration; other exceptions end in a plain failure.
constexpr int kFailure = 1;
constexpr int kBadInput = 2;

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0, which is below the shortest side and so fails the range
    // test.
    const glm::ivec2 size(ParseInteger<int>(sides.front()).value_or(0),
                          ParseInteger<int>(sides.back()).value_or(0));
    // The count matters by itself: "540" has the same first and last side and would pass as
    // 540x540. The clamp tests both ends of the range at once: 50x960 would become 90x960, differs
    // and is refused.
    if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("must be WIDTHxHEIGHT, each from {} to {}", kShortestSide, kLongestSide));
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    const auto addPath = [this](const std::string& name, std::optional<std::filesystem::path>& path,
                                const std::string& help) {
        // The name is copied, because this handler runs during parsing, long after the parameter
        // is gone. The path is held by reference, to reach the member.
        const auto store = [name, &path](const std::string& text) {
            if (text.empty()) throw CLI::ValidationError(name, "must not be empty");
            path = text;
        };
        return _parser->add_option_function<std::string>(name, store, help);
    };
    addPath("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
    addPath("--config", configFile, "Overrides members of the build's configuration")->type_name("FILE");
    _parser
        ->add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            "The window's size, as 540x960")
        ->type_name("WxH");
    _parser->set_version_flag("--version", fmt::format("{} {}", program, ApplicationVersion()));
}

CommandLine::~CommandLine() = default;

// Has to be called before Run, as it alters the option that the constructor registered.
void CommandLine::RequireDataFolder() {
    _parser->get_option("--data-dir")->required();
}

void CommandLine::AddNumber(const std::string& name, std::optional<std::int64_t>& value, std::int64_t max,
                            const std::string& help) {
    const auto store = [name, &value, max](const std::string& text) {
        // Stored before it is checked, so after a refusal the variable may hold a number out of
        // range. The program does not run in that case. If the option is not given, the variable
        // stays as it was.
        value = ParseInteger<std::int64_t>(text);
        if (!value || *value < 0 || *value > max) {
            throw CLI::ValidationError(name, fmt::format("must be a whole number from 0 to {}", max));
        }
    };
    _parser->add_option_function<std::string>(name, store, help)->type_name("N");
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    try {
        _parser->parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success is itself a ParseError, so it has to be caught first, or asking for help would
        // end with status 2. Here exit prints the text and returns 0.
        return _parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(kBadInput, error.what());
    } catch (const ConfigError& error) {
        return Fail(kBadInput, error.what());
    } catch (const std::exception& error) {
        // Also takes what the program's body throws, so a failure there ends in a message and
        // status 1.
        return Fail(kFailure, error.what());
    }
}

// Returns the status it was given, so that a handler can report and return in one statement.
int CommandLine::Fail(int status, std::string_view why) const {
    fmt::print(stderr, "{}: {}\n", _parser->get_name(), why);
    return status;
}

}  // namespace brivolt
