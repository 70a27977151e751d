/*
 * Reads the steady clock for the time since construction and the system clock for calendar time,
 * both as fractional seconds.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace brivolt {
namespace {

template <class Source>
double SecondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _start(SecondsOf<std::chrono::steady_clock>()) {}

double SystemClock::RealSeconds() const {
    return SecondsOf<std::chrono::steady_clock>() - _start;
}

double SystemClock::UnixSeconds() const {
    return SecondsOf<std::chrono::system_clock>();
}

int SystemClock::UtcOffsetSeconds() const {
    // The offset is in seconds east of UTC with daylight saving included: three hours west gives
    // -10800.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace brivolt
