/*
 * Keeps typed values as encrypted text in the preferences. The setters turn a value into a string
 * and end in SetString; the getters parse what Read returns and fall back to zero, false or an
 * empty string. Names are encrypted as well, so a lookup relies on the same name and key giving
 * the same ciphertext every time.
 */
#include "core/QZSecurePlayerPrefs.h"

#include <fmt/format.h>

#include "engine/scene/PerWorld.h"
#include "platform/Cipher.h"
#include "platform/Config.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"

namespace brivolt {

void QZSecurePlayerPrefs::SetInt(std::string_view name, int value) {
    SetString(name, fmt::to_string(value));
}

void QZSecurePlayerPrefs::SetBool(std::string_view name, bool value) {
    SetString(name, value ? "True" : "False");
}

void QZSecurePlayerPrefs::SetFloat(std::string_view name, float value) {
    SetString(name, fmt::to_string(value));
}

void QZSecurePlayerPrefs::SetString(std::string_view name, std::string_view value) {
    Service<Preferences>().SetString(Encrypt(name), Encrypt(value));
}

int QZSecurePlayerPrefs::GetInt(std::string_view name) {
    return ParseInteger<int>(GetString(name)).value_or(0);
}

bool QZSecurePlayerPrefs::GetBool(std::string_view name) {
    return ParseBool(GetString(name)).value_or(false);
}

float QZSecurePlayerPrefs::GetFloat(std::string_view name) {
    return ParseFloat(GetString(name)).value_or(0);
}

std::string QZSecurePlayerPrefs::GetString(std::string_view name) {
    return Read(name).value_or("");
}

bool QZSecurePlayerPrefs::HasKey(std::string_view name) {
    // Goes through Read, so an entry that fails to decrypt counts as missing even though the store
    // still holds it.
    return Read(name).has_value();
}

void QZSecurePlayerPrefs::DeleteKey(std::string_view name) {
    Service<Preferences>().DeleteKey(Encrypt(name));
}

void QZSecurePlayerPrefs::Save() {
    Service<Preferences>().Flush();
}

void QZSecurePlayerPrefs::DeleteAll() {
    Service<Preferences>().DeleteAll();
}

std::string QZSecurePlayerPrefs::Encrypt(std::string_view text) {
    return Cipher::ToBase64(Cipher::Encrypt(text, Service<Config>().prefsKey));
}

std::optional<std::string> QZSecurePlayerPrefs::Decrypt(std::string_view base64) {
    const std::optional<std::string> bytes = Cipher::FromBase64(base64);
    // Text that is not Base64 ends here, before the key is used.
    return bytes ? Cipher::Decrypt(*bytes, Service<Config>().prefsKey) : std::nullopt;
}

std::optional<std::string> QZSecurePlayerPrefs::Read(std::string_view name) {
    const std::string stored = Service<Preferences>().GetString(Encrypt(name));
    // An empty stored text means there is no entry.
    return stored.empty() ? std::nullopt : Decrypt(stored);
}

}  // namespace brivolt
