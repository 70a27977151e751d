/*
 * Formats a Unix time as UTC text with seven decimals.
 */
#include "services/IsoTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/chrono.h>

namespace brivolt {

std::string IsoTime(double seconds) {
    constexpr double kEndOfYear9999 = 253'402'300'799;
    // Negative times become 1970, and the upper bound keeps the year at four digits.
    seconds = std::clamp(seconds, 0.0, kEndOfYear9999);

    const double whole = std::floor(seconds);
    // A fraction of 0.25 gives 2500000. Truncation keeps the result below 10000000, so it fits the
    // seven digits.
    const auto ticks = static_cast<int>((seconds - whole) * 1e7);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}", fmt::gmtime(static_cast<std::time_t>(whole)), ticks);
}

}  // namespace brivolt
