/*
 * Builds the signed body of a request: the compact JSON, then a hash over that JSON joined with
 * configured texts and the current second. PackData asks TextFromDataQuery for the text and hashes
 * it, so the same JSON yields another body once the second changes. PackData takes its JSON as it
 * stands and hashes the very bytes it sends, so white space has to be dropped with
 * CompactSignedJson beforehand.
 */
#include "remote_assignment/RequestSigner.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/Cipher.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

namespace brivolt::QZ {
namespace {

/// Counts characters, not bytes.
std::string_view TakeCharacters(std::string_view& text, int count) {
    // Kept because TakeCharacter moves the front of `text` on. The result is a view into the same
    // buffer, not a copy.
    const char* start = text.data();
    for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
    return {start, text.data()};
}

}  // namespace

std::string RequestSigner::CompactSignedJson(std::string_view json) {
    std::string compact;
    compact.reserve(json.size());
    bool inString = false;
    bool escaped = false;
    while (!json.empty()) {
        const char* start = json.data();
        const char32_t c = TakeCharacter(json);
        if (!inString && IsWhiteSpace(c)) continue;
        compact.append(start, json.data() - start);
        if (c == U'"' && !escaped) inString = !inString;
        // A backslash that is itself escaped clears the flag, so in "a\\" the last quote ends the
        // string, while in "a\"b" the middle one does not.
        escaped = inString && !escaped && c == U'\\';
    }
    return compact;
}

std::string RequestSigner::CalculateMd5Hash(std::string_view text) {
    return Cipher::Md5Hex(text);
}

std::string RequestSigner::PackData(std::string_view compactJson) const {
    return fmt::format("{}\n{}", compactJson, CalculateMd5Hash(TextFromDataQuery(compactJson)));
}

std::string RequestSigner::TextFromDataQuery(std::string_view compactJson) const {
    const std::string time = fmt::to_string(TimeIntervalSince1970());
    const std::string_view pieces[] = {_config.prefix, compactJson, _config.postfix, time, _config.accessKey};
    std::string_view separators = _config.separators;
    std::string text;
    // Each round uses up two separators, so five pieces take 2, 2, 2, 2 and the 1 left of nine. A
    // shorter configured text just runs out and adds nothing.
    for (const std::string_view piece : pieces) text.append(piece).append(TakeCharacters(separators, 2));
    return text;
}

// The clamp comes before the cast because casting a double outside the range of int32_t is
// undefined.
int32_t RequestSigner::TimeIntervalSince1970() const {
    // nearbyint takes a half to the even neighbour, as the service does.
    return static_cast<int32_t>(
        std::clamp<double>(std::nearbyint(_clock.UnixSeconds()), INT32_MIN, INT32_MAX));
}

}  // namespace brivolt::QZ
