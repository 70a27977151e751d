/*
 * Looks settings up by key and type, and falls back to the caller's default when either does not
 * match.
 */
#include "platform/standins/LocalRemoteSettings.h"

namespace brivolt {

template <class T>
std::optional<T> LocalRemoteSettings::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    // The type must match exactly: a key that holds a string is as good as absent to GetBool.
    if (entry == _values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

bool LocalRemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
    return Find<bool>(key).value_or(defaultValue);
}

int LocalRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    return Find<int>(key).value_or(defaultValue);
}

float LocalRemoteSettings::GetFloat(std::string_view key, float defaultValue) const {
    // A whole number is accepted too, so a stored 2 answers 2.0 and not the default.
    if (const std::optional<int> whole = Find<int>(key)) return static_cast<float>(*whole);
    return Find<float>(key).value_or(defaultValue);
}

std::string LocalRemoteSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    return Find<std::string>(key).value_or(std::string(defaultValue));
}

}  // namespace brivolt
