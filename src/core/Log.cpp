/*
 * Writes each message to the device log as "(channel) text" while kEnabled is set.
 */
#include "core/Log.h"

#include <fmt/format.h>

#include "platform/DeviceLog.h"

namespace brivolt {

void Log::Write(std::string_view channel, std::string_view text) {
    if (kEnabled) DeviceLog::Info(fmt::format("({}) {}", channel, text));
}

}  // namespace brivolt
