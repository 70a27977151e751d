#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

// Texts are UTF-8, and nothing here depends on the device's locale.
namespace brivolt {

/// Removes the first character of a text that is not empty. A byte that is not UTF-8 reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// By Unicode's White_Space property.
bool IsWhiteSpace(char32_t character);
char32_t ToLower(char32_t character);

std::string_view Trim(std::string_view text);

/// Empty items are kept, so there is always one more item than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text without the white space around it and without a leading plus sign.
std::string_view BareNumber(std::string_view text);

/// The whole text as a decimal integer that fits T. White space around it and a sign are allowed.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    text = BareNumber(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The whole text as a finite decimal number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The word "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace brivolt
