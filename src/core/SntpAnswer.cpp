// Of the answer only the transmit time counts: at offset 40, the whole seconds since 1900 as a big-endian
// 32-bit number.
#include "core/SntpAnswer.h"

namespace brivolt {
namespace {

constexpr size_t kTransmitSecondsOffset = 40;
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;

}  // namespace

std::optional<int> ReadSntpAnswer(std::span<const uint8_t> answer) {
    if (answer.size() < kSntpPacketSize) return std::nullopt;
    int64_t seconds = 0;
    for (const uint8_t byte : answer.subspan(kTransmitSecondsOffset, 4)) seconds = seconds << 8 | byte;
    // A server that does not know the time sends zeros.
    if (seconds <= kSecondsFrom1900To1970) return std::nullopt;
    return static_cast<int>(seconds - kSecondsFrom1900To1970);
}

}  // namespace brivolt
