// Any datagram as the answer of a time server.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Check.h"
#include "core/SntpAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<int> time = brivolt::ReadSntpAnswer(std::span(data, size));
    if (time) FUZZ_CHECK(*time > 0 && size >= brivolt::kSntpPacketSize);
    return 0;
}
