// Any text as the assignment server's answer to each kind of request that reads one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Check.h"
#include "platform/Json.h"
#include "remote_assignment/Messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brivolt::QZ;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The result is dropped: this passes if parsing merely returns.
    brivolt::ParseJson(text);
    // Refusing the text is fine, but an accepted uid must be positive.
    if (const auto uid = TryParseUidResponse(text)) FUZZ_CHECK(*uid > 0);
    if (const auto seed = TryParseSeedResponse(text)) FUZZ_CHECK(*seed != 0);
    // `count` is how many seeds were asked for; a list of another length must be refused, not
    // returned.
    for (size_t count = 1; count <= 3; ++count) {
        if (const auto seeds = TryParseSeedResponseList(text, count)) {
            FUZZ_CHECK(seeds->size() == count);
            for (const uint32_t seed : *seeds) FUZZ_CHECK(seed != 0);
        }
    }
    return 0;
}
