// Any text as the file named by --config: it is applied, or refused with a ConfigError that names no value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Check.h"
#include "platform/ConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    brivolt::Config config;
    try {
        brivolt::ApplyConfigText(config, text, "config.json");
    } catch (const brivolt::ConfigError& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("config.json: "));
    }
    return 0;
}
