/*
 * Keeps the texts of the device log in memory, so that a test can search them.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DeviceLog.h"

namespace brivolt {

/// Collects the device log while it lives.
class LogCapture {
public:
    LogCapture() {
        // The callback holds this object's address, so the object must stay in place until its
        // destructor.
        DeviceLog::Redirect([this](DeviceLog::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { DeviceLog::Redirect(nullptr); }

    // Counts lines, so one with the fragment twice counts once.
    long Count(std::string_view fragment) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    }

    std::vector<std::string> lines;
};

}  // namespace brivolt
