// Any text as the file named by --config: it is applied, or refused with a ConfigError that names no
// value. The remote settings it gives are then read as the game reads them, each as every type.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Check.h"
#include "core/RSettings.h"
#include "engine/scene/PerWorld.h"
#include "platform/ConfigReader.h"
#include "platform/standins/LocalRemoteSettings.h"

namespace brivolt::detail {

// No world ends here: the defaults stay for the whole run.
void AtWorldEnd(void (*)()) {}

}  // namespace brivolt::detail

namespace {

using namespace brivolt;

void ReadAsTheGameDoes(const Config::RemoteValues& values) {
    LocalRemoteSettings settings(values);
    detail::provided<RemoteSettings> = &settings;
    for (const auto& entry : values) {
        const std::string_view key = entry.first;
        RSettings::GetBool(key);
        RSettings::GetInt(key);
        RSettings::GetFloat(key);
        RSettings::GetString(key);
        FUZZ_CHECK(RSettings::GetAmount(key) >= 0);
        for (const int index : {-1, 0, 1, 1000}) {
            for (const bool last : {false, true}) {
                FUZZ_CHECK(RSettings::GetAmount(key, index, last) >= 0);
                FUZZ_CHECK(std::isfinite(RSettings::GetFloat(key, index, last)));
                RSettings::GetInt(key, index, last);
                RSettings::GetBool(key, index, last);
            }
        }
        RSettings::GetStringsArray(key);
    }
    detail::provided<RemoteSettings> = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool defaults = [] {
        RSettings::SetDefault("dm.BulletsCost", "5 5 5");
        RSettings::SetDefault("amount", 3);
        return true;
    }();
    (void)defaults;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Config config;
    try {
        ApplyConfigText(config, text, "config.json");
    } catch (const ConfigError& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("config.json: "));
        return 0;
    }
    ReadAsTheGameDoes(config.remoteSettings);
    return 0;
}
