#pragma once

#include <string>
#include <string_view>

namespace brivolt {

/// Values tuned from outside the build. One that is missing or of the wrong type reads as the default.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace brivolt
