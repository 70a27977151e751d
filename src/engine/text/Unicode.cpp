/*
 * Decodes UTF-8 letter by letter and builds upper case on top of that, using utf8proc except for
 * the letters it can't map as the language needs.
 */
#include "engine/text/Unicode.h"

#include <algorithm>

#include <utf8proc.h>

namespace brivolt {
namespace {

void Append(std::string& text, utf8proc_int32_t letter) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(letter, bytes));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &letter);
        // An error gives no usable length, so one byte is replaced and skipped; the loop therefore
        // moves on whatever the input.
        letters += length > 0 ? static_cast<char32_t>(letter) : U'\uFFFD';
        text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    }
    return letters;
}

std::string ToUpper(std::string_view text, std::string_view localeCode) {
    // Only the language part counts: "tr-TR" is cut to "tr", and a code without a hyphen is kept
    // whole.
    const bool turkish = EqualsIgnoringAsciiCase(localeCode.substr(0, localeCode.find('-')), "tr");
    std::string upper;
    for (const char32_t letter : DecodeUtf8(text)) {
        // utf8proc maps one letter to one letter, whatever the language.
        if (letter == U'ß') {
            upper += "SS";
        } else if (letter == U'i' && turkish) {
            upper += "İ";
        } else {
            Append(upper, utf8proc_toupper(static_cast<utf8proc_int32_t>(letter)));
        }
    }
    return upper;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Bytes outside A to Z pass unchanged, so letters beyond ASCII match only when their bytes are
    // the same.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace brivolt
