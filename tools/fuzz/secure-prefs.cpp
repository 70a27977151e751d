// Any text as a stored secure entry: as the Base64 text on the device, and as the value inside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Check.h"
#include "core/QZSecurePlayerPrefs.h"
#include "engine/scene/PerWorld.h"
#include "platform/Cipher.h"
#include "platform/Config.h"
#include "platform/Preferences.h"

namespace {

using namespace brivolt;

void ReadEveryType(std::string_view name) {
    QZSecurePlayerPrefs::GetInt(name);
    QZSecurePlayerPrefs::GetBool(name);
    QZSecurePlayerPrefs::GetFloat(name);
    QZSecurePlayerPrefs::GetString(name);
    QZSecurePlayerPrefs::HasKey(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Config config = [] {
        Config made;
        made.prefsKey = "fuzz-fuzz-fuzz-fuzz-fuzz-fuzz-32";
        return made;
    }();
    MemoryPreferences preferences;
    detail::provided<Config> = &config;
    detail::provided<Preferences> = &preferences;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    preferences.SetString(QZSecurePlayerPrefs::Encrypt("stored"), text);
    ReadEveryType("stored");
    preferences.SetString(QZSecurePlayerPrefs::Encrypt("value"), QZSecurePlayerPrefs::Encrypt(text));
    ReadEveryType("value");
    FUZZ_CHECK(text.empty() || QZSecurePlayerPrefs::GetString("value") == text);

    // Each step undoes the other: there is only one way to write any bytes.
    if (const auto bytes = Cipher::FromBase64(text)) FUZZ_CHECK(Cipher::ToBase64(*bytes) == text);
    if (const auto plain = Cipher::Decrypt(text, config.prefsKey))
        FUZZ_CHECK(Cipher::Encrypt(*plain, config.prefsKey) == text);
    FUZZ_CHECK(Cipher::Decrypt(Cipher::Encrypt(text, config.prefsKey), config.prefsKey) == text);
    return 0;
}
