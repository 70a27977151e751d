#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brivolt::QZ {

/// Writes the client's JSON: members in the order given, no white space, ASCII only, floats with the
/// digits of a 32-bit float. It streams, because a store or a report holds a record for every level ever
/// played and must be written within a frame.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view name);

    JsonWriter& Text(std::string_view text);
    JsonWriter& TextOrNull(std::string_view text) { return text.empty() ? Raw("null") : Text(text); }
    JsonWriter& Texts(std::span<const std::string> texts);
    JsonWriter& Integer(int64_t number);
    /// Always with a point or an exponent, so that a reader takes it for a real number.
    JsonWriter& Float(float number);
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    /// A value that is JSON already.
    JsonWriter& Raw(std::string_view json);

    /// What has been written so far.
    std::string_view View() const { return _text; }
    std::string Take() { return std::move(_text); }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void BeginValue();

    std::string _text;
    bool _needsComma = false;
};

}  // namespace brivolt::QZ
