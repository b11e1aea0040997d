/*
 * Checks the conversions between integers and text: StrToInt yields 32-bit values from decimal or
 * hexadecimal text, and IntToStr writes 64-bit values in decimal. Tables of accepted and refused
 * texts fix the grammar: optional leading blanks, an optional sign, an optional hexadecimal
 * prefix, then digits up to the end of the text. Refusals must be an EConvertError that quotes the
 * input.
 */
#include "runtime/IntegerText.h"

#include "runtime/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace radix::runtime;

namespace {

struct ReadCase {
    const char* Name;
    const char* Text;
    std::int32_t Value;
};

// Decimal values must fit the signed range, while hexadecimal digits may fill all 32 bits and are
// read as two's complement, so $FFFFFFFF is -1. A minus sign then negates: -$10 is -16.
TEST(StrToInt, ReadsDecimalAndHexadecimalTexts) {
    const ReadCase cases[] = {
        {"plain digits", "16", 16},
        {"leading zeros", "007", 7},
        {"many leading zeros", "00000000000000000000000000001", 1},
        {"leading blanks", "   16", 16},
        {"plus sign", "+5", 5},
        {"minus sign", "-5", -5},
        {"minus zero", "-0", 0},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"dollar hex", "$10", 16},
        {"x hex", "x1f", 31},
        {"X hex", "XFF", 255},
        {"0x hex", "0x10", 16},
        {"0X hex lower digits", "0Xab", 171},
        {"hex all bits is signed", "$FFFFFFFF", -1},
        {"hex sign bit", "$80000000", std::numeric_limits<std::int32_t>::min()},
        {"negated hex", "-$10", -16},
        {"blank then sign then hex", "  +0x7fffffff", 2147483647},
        {"hex leading zeros", "$000000000001", 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StrToInt(c.Text), c.Value);
    }
}

TEST(StrToInt, RefusesEverythingElseWithTheWholeText) {
    // Blanks are accepted only in front, and a tab is not a blank. A sign must precede the prefix,
    // so $-1 fails, and $1FFFFFFFF needs 33 bits.
    const char* const refused[] = {
        "",      " ",        "16 ",        "1 6",        "\t16",        "+",           "-",
        "+-1",   "- 1",      "1,0",        "2147483648", "-2147483649", "99999999999", "$",
        "0x",    "$G",       "$1FFFFFFFF", "0x 1",       "1A",          "abc",         "$-1",
        "0b101", "\xD0\xB0", "16\n",       "1e3",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(std::string("text '") + text + "'");
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            // The text is quoted untrimmed: "16 " must give "'16 ' is not a valid integer value".
            EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesSignedDecimalText) {
    const struct {
        std::int64_t Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {20, "20"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    // The smallest value matters because its magnitude, 2^63, does not fit a signed 64-bit
    // integer, so negating it first would overflow.
    for (const auto& c : cases) {
        EXPECT_EQ(IntToStr(c.Value), c.Text);
    }
}

} // namespace
