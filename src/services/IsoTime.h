#pragma once

#include <string>

namespace brivolt {

/// Seconds since 1970 as "2027-01-15T08:00:00.0000000", without a zone.
std::string IsoTime(double seconds);

}  // namespace brivolt
