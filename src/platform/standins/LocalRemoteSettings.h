/*
 * Declares remote settings that are answered from a map held in memory. The getters share one
 * typed lookup, Find, and the map is set once, at construction.
 */
#pragma once

#include "platform/Config.h"
#include "platform/RemoteSettings.h"

namespace brivolt {

/// Answers from the configuration's `remoteSettings`.
class LocalRemoteSettings final : public RemoteSettings {
public:
    explicit LocalRemoteSettings(Config::RemoteValues values = {}) : _values(std::move(values)) {}

    bool GetBool(std::string_view key, bool defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

private:
    // Defined in the .cpp, so it can be instantiated only there.
    template <class T>
    std::optional<T> Find(std::string_view key) const;

    Config::RemoteValues _values;
};

}  // namespace brivolt
