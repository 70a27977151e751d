/*
 * Checks the parsers of numbers, truth values, lists and JSON at the edges of what they accept,
 * where they must give no result rather than a part of one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/Strings.h"

namespace brivolt {

TEST(Strings, NumbersAreParsedFromTheWholeTextOrNotAtAll) {
    EXPECT_EQ(ParseInteger<int>(" +12\n"), 12);
    EXPECT_EQ(ParseInteger<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInteger<uint32_t>("4294967295"), UINT32_MAX);
    // The last text is one above the largest int.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12x", "1.0", "0x10", "2147483648"}) {
        EXPECT_FALSE(ParseInteger<int>(text)) << text;
    }
    EXPECT_FALSE(ParseInteger<uint32_t>("-1"));
    EXPECT_EQ(ParseFloat(" +0.4 "), 0.4f);
    for (const char* text : {"", "0,4", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_FALSE(ParseBool("1"));
}

TEST(Strings, TrimKnowsUnicodeAndSplitKeepsEmptyItems) {
    // The two spaces outside ASCII take two and three bytes and go whole, while the stray byte,
    // which is not valid UTF-8, stays.
    EXPECT_EQ(Trim("\u00A0\t a \xFF\u3000\r\n"), "a \xFF");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_THAT(Split("1,,3,", ','), testing::ElementsAre("1", "", "3", ""));
}

TEST(Json, RefusesWhatIsTooDeepOrNotOneWholeValue) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(64)));
    // These brackets stand inside a string, after an escaped quote, so the depth is still 1.
    EXPECT_TRUE(ParseJson("[\"\\\"" + std::string(100, '[') + "\"]"));
    // Half a million levels would exhaust the stack of a parser that recursed without a limit. The
    // last text cuts a two-byte character short.
    for (const std::string& text : {nested(65), nested(500'000), std::string(), std::string("[1] x"),
                                    std::string("[1]\0x", 5), std::string("[\"\xC3\"]")}) {
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
    }
}

}  // namespace brivolt
