#pragma once

#include <functional>
#include <string_view>

/// The device's own log, which prints in every build. Safe to call from any thread.
namespace brivolt::DeviceLog {

enum class Level { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Sends every line to `sink` instead of standard error, until it is called with nothing.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace brivolt::DeviceLog
