/*
 * Keeps all values in a map and, beside it, the set of keys that differ from what was last stored.
 * Setters and deletions update both, and Flush offers both to the back end's Store. Commit does
 * the same once a frame, but pauses after a failed store.
 */
#include "platform/Preferences.h"

namespace brivolt {
namespace {

// A disk that has just refused a write is not worth asking sixty times a second.
constexpr int kFramesBetweenRetries = 60;

}  // namespace

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    // get_if gives null when the entry holds another type, so the getters treat a wrong type like
    // a missing key.
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Writing the same value of the same type again marks nothing, and so causes no store.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return;
    // With the key marked here and gone from `_values`, Store can tell that it was deleted.
    _changed.emplace(key);
    _values.erase(entry);
}

void Preferences::DeleteAll() {
    for (const auto& entry : _values) _changed.insert(entry.first);
    _values.clear();
}

void Preferences::Flush() {
    if (_changed.empty()) return;
    // The marks are cleared only on success, so a failed store is repeated later with everything
    // changed since.
    if (Store(_values, _changed)) {
        _changed.clear();
        _framesUntilRetry = 0;
    } else {
        _framesUntilRetry = kFramesBetweenRetries;
    }
}

void Preferences::Commit() {
    // After a failure the next 60 calls only count down and the 61st tries again. A direct Flush
    // does not wait.
    if (_framesUntilRetry > 0) {
        --_framesUntilRetry;
    } else {
        Flush();
    }
}

}  // namespace brivolt
