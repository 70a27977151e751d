/*
 * Decodes UTF-8 one character at a time with utf8proc, and builds trimming and the parsing of
 * numbers and flags on that. The views returned by Trim, Split and BareNumber point into the
 * caller's text, which must outlive them.
 */
#include "platform/Strings.h"

#include <algorithm>
#include <cmath>

#include <utf8proc.h>

namespace brivolt {

char32_t TakeCharacter(std::string_view& text) {
    if (const auto first = static_cast<unsigned char>(text.front()); first < 0x80) {
        text.remove_prefix(1);
        return first;
    }
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &character);
    // At least one byte goes even when decoding fails, so loops over a text always end. A stray
    // 0xFF before "a" reads as U+FFFD and then "a".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
}

bool IsWhiteSpace(char32_t character) {
    if (character < 0x80) return character == U' ' || (character >= U'\t' && character <= U'\r');
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // U+0085 is named on its own because Unicode files it under control characters, not
    // separators.
    return character == 0x85 || category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string_view Trim(std::string_view text) {
    const auto isAsciiInk = [](char c) { return c > ' ' && c < '\x7F'; };
    // With visible ASCII at both ends there is nothing to trim, and the decoding is skipped.
    if (!text.empty() && isAsciiInk(text.front()) && isAsciiInk(text.back())) return text;
    const char* first = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* at = text.data();
        if (IsWhiteSpace(TakeCharacter(text))) continue;
        if (!first) first = at;
        // Moves past each character that is not white space, so it ends up behind the last one,
        // and white space in the middle is kept. If there was none, `text` is by now empty and is
        // returned as such.
        end = text.data();
    }
    return first ? std::string_view(first, end) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    // "a,,b" gives "a", an empty item and "b"; the rest after the last separator is added below.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        items.push_back(text.substr(0, end));
    }
    items.push_back(text);
    return items;
}

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. In "+-5" the plus stays, so that the text is refused
    // and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Real>
static std::optional<Real> ParseReal(std::string_view text) {
    text = BareNumber(text);
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the "x" of "1.5x" and accepts "inf" and "nan", hence the tests
    // of the end and of finiteness.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto spells = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase,
                                  [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
    };
    if (spells("true")) return true;
    if (spells("false")) return false;
    return std::nullopt;
}

}  // namespace brivolt
