#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace brivolt {

/// Requests and answers alike.
inline constexpr size_t kSntpPacketSize = 48;

/// The Unix time in an SNTP answer, which comes from outside: nothing when it is too short, or when the
/// server does not know the time.
std::optional<int> ReadSntpAnswer(std::span<const uint8_t> answer);

}  // namespace brivolt
