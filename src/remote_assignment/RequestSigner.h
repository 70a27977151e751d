#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Config.h"

namespace brivolt {
class Clock;
}

namespace brivolt::QZ {

/// Proves to the service that a request comes from the game. A body is the compact JSON, a line feed, and
/// the MD5 of
///
///     prefix 12 JSON 34 postfix 56 Unix-time 78 access-key 9
///
/// without the blanks, where the digits stand for the nine configured separators.
class RequestSigner {
public:
    RequestSigner(const Config::Assignment& config, const Clock& clock) : _config(config), _clock(clock) {}

    /// Drops the white space outside strings.
    static std::string CompactSignedJson(std::string_view json);
    static std::string CalculateMd5Hash(std::string_view text);

    std::string PackData(std::string_view compactJson) const;
    /// Holds the access key: never log it.
    std::string TextFromDataQuery(std::string_view compactJson) const;
    /// Rounded to the nearest second. From 2038 on it stays at the largest value.
    int32_t TimeIntervalSince1970() const;

private:
    const Config::Assignment& _config;
    const Clock& _clock;
};

}  // namespace brivolt::QZ
