/*
 * Passes every line through Write, which gives it to the redirection if one is set and otherwise
 * prints it in colour on standard error. The logger and the redirection live in one Output, and
 * its mutex guards both.
 */
#include "platform/DeviceLog.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace brivolt::DeviceLog {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S %^%l%$ %v"); }

    std::mutex lock;
    spdlog::logger logger{"brivolt", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> redirection;
};

// Built on first use, so logging also works from the constructors of other static objects.
Output& TheOutput() {
    static Output output;
    return output;
}

void Write(Level level, spdlog::level::level_enum printedLevel, std::string_view text) {
    Output& output = TheOutput();
    // Held while the redirection runs, so a sink must not log or call Redirect itself: the mutex
    // is not recursive.
    const std::scoped_lock guard(output.lock);
    if (output.redirection) {
        output.redirection(level, text);
    } else {
        output.logger.log(printedLevel, text);
    }
}

}  // namespace

void Info(std::string_view text) {
    Write(Level::Info, spdlog::level::info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, spdlog::level::warn, text);
}

void Error(std::string_view text) {
    Write(Level::Error, spdlog::level::err, text);
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::scoped_lock guard(TheOutput().lock);
    TheOutput().redirection = std::move(sink);
}

}  // namespace brivolt::DeviceLog
