#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Stored records and the service's answers are read for what they mean, whatever JSON type they came in:
// a number may be a text, and a fraction is cut toward zero. A missing member is passed as null.
namespace brivolt::QZ {

/// Nothing for a number outside the result's range.
std::optional<uint32_t> TryConvertToUInt(const nlohmann::json& value);
std::optional<int64_t> TryConvertToLong(const nlohmann::json& value);

/// Empty for null, an array or an object.
std::string GetStringValue(const nlohmann::json& value);
std::string GetSeedTokenValue(const nlohmann::json& value);
std::vector<std::string> GetStringListValue(const nlohmann::json& value);
uint32_t GetUintValue(const nlohmann::json& value);
int64_t GetLongValue(const nlohmann::json& value);
/// A 64-bit integer is cut to its low 32 bits.
int32_t GetIntValue(const nlohmann::json& value, int32_t fallback);
/// Only true and the word "true" are true; the number 1 is not.
bool GetBoolValue(const nlohmann::json& value);

}  // namespace brivolt::QZ
