#pragma once

#include <string>
#include <string_view>

namespace brivolt {

class Driver;

/// Carries out one line of the driver's language and gives its answer, one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace brivolt
