/*
 * Turns JSON values of uncertain type into plain C++ values without reporting errors to the
 * reader. Numbers pass through Convert, which gives a value in range or nothing, and the Get
 * functions then put 0 or a fallback in its place. Texts pass through GetStringValue, on which the
 * token, list and bool readers build.
 */
#include "remote_assignment/LenientValues.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Strings.h"

namespace brivolt::QZ {
namespace {

using nlohmann::json;

// The check compares true values across signedness, so -1 is refused for an unsigned result and
// does not wrap to 4294967295.
template <class T>
std::optional<T> Narrow(std::integral auto number) {
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
}

template <class T>
std::optional<T> Convert(const json& value) {
    if (value.is_string()) return ParseInteger<T>(value.get_ref<const std::string&>());
    // Must come before the next test, which also holds for unsigned numbers: one above 2^63 - 1
    // would come out negative as int64_t.
    if (value.is_number_unsigned()) return Narrow<T>(value.get<uint64_t>());
    if (value.is_number_integer()) return Narrow<T>(value.get<int64_t>());
    if (!value.is_number_float()) return std::nullopt;

    // As a double, the largest 64-bit integer rounds up to 2^63, which is already out of range.
    const double number = value.get<double>();
    const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
    const auto highest = static_cast<double>(std::numeric_limits<T>::max());
    // Checked before the cast, because casting a double that does not fit the type is undefined
    // behaviour.
    if (number < lowest || number > highest || number >= 0x1p63) return std::nullopt;
    return static_cast<T>(number);
}

}  // namespace

std::optional<uint32_t> TryConvertToUInt(const json& value) {
    return Convert<uint32_t>(value);
}

std::optional<int64_t> TryConvertToLong(const json& value) {
    return Convert<int64_t>(value);
}

std::string GetStringValue(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_unsigned()) return fmt::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return fmt::to_string(value.get<int64_t>());
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    return {};
}

std::string GetSeedTokenValue(const json& value) {
    return std::string(Trim(GetStringValue(value)));
}

std::vector<std::string> GetStringListValue(const json& value) {
    std::vector<std::string> texts;
    if (!value.is_array()) return texts;
    for (const json& element : value) {
        // Elements without text are left out, so positions can shift: ["a",null,"b"] gives two
        // texts.
        if (std::string text = GetStringValue(element); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

uint32_t GetUintValue(const json& value) {
    return TryConvertToUInt(value).value_or(0);
}

int64_t GetLongValue(const json& value) {
    return TryConvertToLong(value).value_or(0);
}

int32_t GetIntValue(const json& value, int32_t fallback) {
    // Integers take the 64-bit route and are then cut, so 4294967297 gives 1. Texts and fractions
    // beyond 32 bits give the fallback.
    if (value.is_number_integer()) return static_cast<int32_t>(TryConvertToLong(value).value_or(fallback));
    return Convert<int32_t>(value).value_or(fallback);
}

bool GetBoolValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return ParseBool(GetStringValue(value)).value_or(false);
}

}  // namespace brivolt::QZ
