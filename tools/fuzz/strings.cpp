// Any text through each of the text and number readers, with what each promises about its answer.
#include "platform/Strings.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Check.h"

namespace {

using namespace brivolt;

// Compares addresses, not characters: the part must lie in the very buffer of the whole, and equal
// text stored elsewhere does not pass.
bool Within(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// The value is not compared with the input's spelling; only its own printed form has to read back
// as the same value. Text that gives no number passes unchecked.
template <class T>
void CheckInteger(std::string_view text) {
    const std::optional<T> value = ParseInteger<T>(text);
    if (value) FUZZ_CHECK(ParseInteger<T>(fmt::to_string(*value)) == value);
}

template <class Real>
void CheckReal(std::optional<Real> value) {
    if (!value) return;
    FUZZ_CHECK(std::isfinite(*value));
    char shortest[64];
    // Without a precision, `to_chars` writes the shortest digits that read back to exactly this
    // value, so the comparison below can be exact, with no tolerance.
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, *value);
    const std::string_view again(shortest, written.ptr);
    if constexpr (sizeof(Real) == sizeof(float)) {
        FUZZ_CHECK(ParseFloat(again) == value);
    } else {
        FUZZ_CHECK(ParseDouble(again) == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (std::string_view rest = text; !rest.empty();) {
        const size_t before = rest.size();
        const char32_t character = TakeCharacter(rest);
        // Taking at least one byte is what ends this loop; four is the most UTF-8 uses for a
        // character.
        FUZZ_CHECK(rest.size() < before && before - rest.size() <= 4);
        FUZZ_CHECK(character <= 0x10FFFF);
        IsWhiteSpace(character);
        FUZZ_CHECK(ToLower(character) <= 0x10FFFF);
    }

    const std::string_view trimmed = Trim(text);
    FUZZ_CHECK(Within(trimmed, text) || trimmed.empty());
    FUZZ_CHECK(Trim(trimmed) == trimmed);
    const std::string_view bare = BareNumber(text);
    FUZZ_CHECK(Within(bare, text) || bare.empty());

    // Joining restores the text only if empty pieces are kept: "a,,b" has to give three items, the
    // middle one empty.
    const auto items = Split(text, ',');
    FUZZ_CHECK(fmt::format("{}", fmt::join(items, ",")) == text);

    CheckInteger<int>(text);
    CheckInteger<int64_t>(text);
    CheckInteger<uint16_t>(text);
    CheckInteger<uint32_t>(text);
    CheckReal(ParseFloat(text));
    CheckReal(ParseDouble(text));
    if (const auto flag = ParseBool(text)) FUZZ_CHECK(ParseBool(*flag ? "TRUE" : "false") == flag);
    return 0;
}
