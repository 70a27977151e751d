// One command to a line. Positions are window pixels from the top left.
//
//   step N                          runs N frames, drawing nothing; answers the state (see Snapshot.h)
//   draw N                          runs N frames and draws each; answers the state
//   down X Y, move X Y, up, back    input, seen by the next frame
//   pause, resume                   the application leaves or comes back, focus included
//   shot FILE.png                   saves the picture as a player would see it now
//
// Those without a state answer {}. A bad command answers {"error":"..."} and changes nothing.

#include "drive/Commands.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/Strings.h"

namespace brivolt {
namespace {

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The first word, and the rest.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    text = Trim(text);
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

int FrameCount(std::string_view text) {
    const std::optional<int> count = ParseInteger<int>(text);
    if (!count || *count < 0) throw BadCommand("expected a number of frames");
    return *count;
}

Vec2 Position(std::string_view text) {
    constexpr float kFarthest = 1e6f;
    const auto [first, second] = SplitFirstWord(text);
    const std::optional<float> x = ParseFloat(first);
    const std::optional<float> y = ParseFloat(second);
    if (!x || !y || std::max(std::abs(*x), std::abs(*y)) > kFarthest)
        throw BadCommand("expected a position, X Y");
    return {*x, *y};
}

void Shot(Driver& driver, std::string_view file) {
    if (file.empty()) throw BadCommand("expected a file name");
    try {
        driver.Shot(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw BadCommand(fmt::format("cannot write {}: {}", file, error.code().message()));
    }
}

std::string Run(Driver& driver, std::string_view name, std::string_view arguments) {
    if (name == "step" || name == "draw") {
        const int frames = FrameCount(arguments);
        name == "step" ? driver.Step(frames) : driver.Draw(frames);
        return ToJson(driver.Look());
    }

    const auto bare = [&](void (Driver::*command)()) {
        if (!arguments.empty()) throw BadCommand("takes no arguments");
        (driver.*command)();
    };
    if (name == "down") {
        driver.Down(Position(arguments));
    } else if (name == "move") {
        driver.Move(Position(arguments));
    } else if (name == "up") {
        bare(&Driver::Up);
    } else if (name == "back") {
        bare(&Driver::Back);
    } else if (name == "pause") {
        bare(&Driver::Pause);
    } else if (name == "resume") {
        bare(&Driver::Resume);
    } else if (name == "shot") {
        Shot(driver, arguments);
    } else {
        throw BadCommand("unknown command");
    }
    return "{}";
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    const auto [name, arguments] = SplitFirstWord(line);
    try {
        return Run(driver, name, arguments);
    } catch (const BadCommand& error) {
        const nlohmann::json answer = {{"error", fmt::format("'{}': {}", name, error.what())}};
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace brivolt
