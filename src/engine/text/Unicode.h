#pragma once

#include <string>
#include <string_view>

namespace brivolt {

/// The letters of a UTF-8 text. A byte that belongs to none becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Upper case as the language of that locale writes it: Turkish keeps the dot on its i.
std::string ToUpper(std::string_view text, std::string_view localeCode);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace brivolt
