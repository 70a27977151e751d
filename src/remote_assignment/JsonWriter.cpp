/*
 * Appends JSON to a single string, with one flag for the commas. A finished value sets the flag,
 * while an opening bracket or a key clears it, so the next value knows whether to put a comma
 * first. Nesting is not checked: callers must pair the brackets and follow each key with one
 * value.
 */
#include "remote_assignment/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brivolt::QZ {

JsonWriter& JsonWriter::Key(std::string_view name) {
    Text(name);
    _text += ':';
    _needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Text(std::string_view text) {
    // Taken as unsigned, so that the bytes of non-ASCII characters compare above '~' whether or
    // not char is signed.
    const auto needsEscape = [](unsigned char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; };
    if (std::ranges::any_of(text, needsEscape)) {
        // With the replace handler, malformed UTF-8 becomes a replacement character, where the
        // default handler would throw.
        return Raw(nlohmann::json(text).dump(-1, ' ', /*ensure_ascii=*/true,
                                             nlohmann::json::error_handler_t::replace));
    }
    BeginValue();
    _text += '"';
    _text += text;
    _text += '"';
    return *this;
}

JsonWriter& JsonWriter::Texts(std::span<const std::string> texts) {
    BeginArray();
    for (const std::string& text : texts) Text(text);
    return EndArray();
}

JsonWriter& JsonWriter::Integer(int64_t number) {
    const fmt::format_int digits(number);
    return Raw({digits.data(), digits.size()});
}

JsonWriter& JsonWriter::Float(float number) {
    if (!std::isfinite(number)) return Raw("null");  // JSON has no word for it
    const std::string digits = fmt::to_string(number);
    Raw(digits);
    // Goes straight into the text, as the number is already begun: 3 becomes 3.0, while 1e+20
    // stays.
    if (digits.find_first_of(".eE") == std::string::npos) _text += ".0";
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    BeginValue();
    _text += json;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    BeginValue();
    _text += bracket;
    _needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
    return *this;
}

void JsonWriter::BeginValue() {
    if (_needsComma) _text += ',';
    _needsComma = true;
}

}  // namespace brivolt::QZ
