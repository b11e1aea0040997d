/*
 * Checks the steps that turn a number's text into a value: the split at the separator, the integer
 * part as a signed 64-bit value, the fraction as an Extended, and the carry that moves a fraction
 * rounded up to one into the integer part. Integers are expected to be exact or refused, apart
 * from small bases that wrap. Fractions are compared bit by bit, since their rounding decides
 * which digits a conversion shows. The carry tests take their fractions from FractionPartValue, so
 * they depend on its rounding as well.
 */
#include "engine/SourceValue.h"

#include "runtime/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

TEST(SplitNumberText, SplitsAtTheFirstSeparator) {
    // The separator belongs to neither part, and a missing side gives an empty text, which the
    // functions for both parts read as zero in base 10.
    const struct {
        const char* Number;
        const char* IntegerText;
        const char* FractionText;
    } cases[] = {
        {"12,5", "12", "5"}, {"5.25", "5", "25"}, {",5", "", "5"}, {"5,", "5", ""},
        {",", "", ""},       {"Ab", "Ab", ""},    {"", "", ""},
    };
    for (const auto& c : cases) {
        const NumberParts parts = SplitNumberText(c.Number);
        EXPECT_EQ(parts.IntegerText, c.IntegerText) << c.Number;
        EXPECT_EQ(parts.FractionText, c.FractionText) << c.Number;
    }
}

TEST(DigitValue, ReadsBothCases) {
    const std::string digits = "0123456789ABCDEF";
    for (std::size_t value = 0; value < digits.size(); ++value) {
        EXPECT_EQ(DigitValue(digits[value]), static_cast<int>(value));
        EXPECT_EQ(DigitValue(static_cast<char>(std::tolower(digits[value]))),
                  static_cast<int>(value));
    }
}

TEST(IntegerPartValue, GivesTheExactValue) {
    // Bases outside 2 to 16 follow the same sum of digit times weight. In base -2 the text 11 is
    // -2 + 1 = -1; in base 0 the last digit keeps weight 1 and the others get 0, so 11 is 1.
    // Leading zeros add nothing, however many there are, so the length of the text must not be
    // taken for its size.
    const struct {
        const char* Name;
        std::string Text;
        std::int32_t Base;
        std::int64_t Value;
    } cases[] = {
        {"empty", "", 10, 0},
        {"upper hex", "FF", 16, 255},
        {"lower hex", "ff", 16, 255},
        {"largest decimal", "9223372036854775807", 10, Largest},
        {"largest hex", "7FFFFFFFFFFFFFFF", 16, Largest},
        {"27 leading zeros", "0000000000000000000000000001", 10, 1},
        {"leading zeros before the largest", "000000000000009223372036854775807", 10, Largest},
        {"sixty-three ones", std::string(63, '1'), 2, Largest},
        {"base above sixteen", "10", 17, 17},
        {"base one: every weight is 1", "101", 1, 2},
        {"base minus two wraps nothing", "11", -2, -1},
        {"base zero: only the last digit counts", "11", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto value = IntegerPartValue(c.Text, c.Base);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.Value);
    }
}

TEST(IntegerPartValue, RefusesValuesBeyondTheSignedRange) {
    // The refusal is an empty optional, not a wrapped value. The row with 2^64 matters most: its
    // low 64 bits are all zero, so a test of the sign bit after wrapping would miss it.
    const struct {
        const char* Name;
        const char* Text;
        std::int32_t Base;
    } cases[] = {
        {"largest plus one", "9223372036854775808", 10},
        {"sign bit in hex", "8000000000000000", 16},
        {"two to the sixty-four", "10000000000000000", 16},
        {"sixty-four ones", "1111111111111111111111111111111111111111111111111111111111111111", 2},
        {"a few digits in a huge base", "FFF", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IntegerPartValue(c.Text, c.Base).has_value()) << c.Name;
    }
}

TEST(IntegerPartValue, SmallBasesWrapModuloTwoToTheSixtyFour) {
    // Base -2: the weights (-2)^k leave the 64-bit range from k = 63 on and wrap. The 65 ones
    // still sum to the exact (2^65 + 1) / 3 = 0xAAAAAAAAAAAAAAAB modulo 2^64.
    const auto value = IntegerPartValue(std::string(65, '1'), -2);
    ASSERT_TRUE(value.has_value());
    // Bit 63 is set, so the signed value is negative; the cast lets the bits be compared with the
    // unsigned constant.
    EXPECT_EQ(static_cast<std::uint64_t>(*value), 0xAAAAAAAAAAAAAAABu);
}

struct FractionCase {
    const char* Name;
    std::string Text;
    std::int32_t Base;
    // The expected bits, given to FromBits as sign, biased exponent and 64-bit significand. The
    // significand holds its leading one itself, so exponent 16383 with 0x8000000000000000 is 1 and
    // exponent 16382 is a half.
    Extended Value;
};

TEST(FractionPartValue, SumsTheDigitsInExtendedPrecision) {
    const Extended zero;
    const Extended half = Extended::FromBits(false, 16382, 0x8000000000000000u);
    const Extended one = Extended::FromBits(false, 16383, 0x8000000000000000u);
    // In base 8 the text 75 is 7/8 + 5/64 = 61/64. Seventeen F make 1 - 2^-68, which is closer to
    // 1 than to the value just below it, 1 - 2^-64, so the sum becomes exactly 1. Base 1 reaches 1
    // without rounding, as its single digit has weight one.
    const FractionCase cases[] = {
        {"empty", "", 10, zero},
        {"zeros only", "000", 10, zero},
        {"a half in base 10", "5", 10, half},
        {"75 in base 8 is 61/64", "75", 8, Extended::FromBits(false, 16382, 0xF400000000000000u)},
        {"one tenth rounds up", "1", 10, Extended::FromBits(false, 16379, 0xCCCCCCCCCCCCCCCDu)},
        {"a half in base 2", "1", 2, half},
        {"base one gives weight one", "1", 1, one},
        {"base minus two", "1", -2, Extended::FromBits(true, 16382, 0x8000000000000000u)},
        {"seventeen F round up to one", std::string(17, 'F'), 16, one},
        {"nineteen 9 round up to one", std::string(19, '9'), 10, one},
        {"sixty-five 1 round up to one", std::string(65, '1'), 2, one},
        {"sixty 9 give one plus 2^-63", std::string(60, '9'), 10,
         Extended::FromBits(false, 16383, 0x8000000000000001u)},
    };
    for (const FractionCase& c : cases) {
        const Extended value = FractionPartValue(c.Text, c.Base);
        EXPECT_TRUE(SameBits(value, c.Value))
            << c.Name << ": got exponent " << value.BiasedExponent() << " significand " << std::hex
            << value.Significand();
    }
}

TEST(FractionPartValue, ALongFractionUnderflowsQuietly) {
    // 20000 digits: the weights pass through the subnormal range to zero without a failure.
    // The weights 16^-k are exact; the first sixteen digits sum exactly to 0x0.1111111111111111,
    // which is 0x8888888888888888 * 2^-67; the seventeenth adds 2^-68, half a unit in the last
    // place, a tie that stays on the even significand; every later digit is below that.
    const Extended value = FractionPartValue(std::string(20000, '1'), 16);
    // The exponent is 4 below the bias because the leading bit of 0x8888888888888888 * 2^-67
    // stands at 2^(63-67) = 2^-4.
    EXPECT_TRUE(SameBits(value, Extended::FromBits(false, 16383 - 4, 0x8888888888888888u)))
        << "exponent " << value.BiasedExponent() << " significand " << std::hex
        << value.Significand();
}

TEST(FractionPartValue, BaseZeroDividesByZeroEvenWithoutDigits) {
    // The empty text matters: the division comes before any digit is looked at, so a whole number
    // in base 0 fails as well once its empty fraction is evaluated.
    for (const char* text : {"", "1"}) {
        try {
            FractionPartValue(text, 0);
            ADD_FAILURE() << "no division error for '" << text << "'";
        } catch (const EZeroDivide& error) {
            EXPECT_EQ(error.Message(), "Floating point division by zero");
        }
    }
}

TEST(CarryWholeFraction, MovesAFractionOfOneIntoTheIntegerPart) {
    std::int64_t integerValue = 41;
    // Sixty nines round to 1 + 2^-63, not to 1, so the carry has to take away one and keep the
    // rest instead of clearing the fraction.
    Extended fractionValue = FractionPartValue(std::string(60, '9'), 10);
    // Both values are changed in place, and the result tells whether the integer part could take
    // the carry.
    ASSERT_TRUE(CarryWholeFraction(integerValue, fractionValue, 10));
    EXPECT_EQ(integerValue, 42);
    // What stays is exactly 2^-63.
    EXPECT_TRUE(
        SameBits(fractionValue, Extended::FromBits(false, 16383 - 63, 0x8000000000000000u)));
}

TEST(CarryWholeFraction, RefusesACarryPastTheLargestValue) {
    std::int64_t integerValue = Largest;
    // Nineteen nines round to exactly 1, and one more than the largest value does not fit, so the
    // answer is false instead of a wrapped negative number.
    Extended fractionValue = FractionPartValue(std::string(19, '9'), 10);
    EXPECT_FALSE(CarryWholeFraction(integerValue, fractionValue, 10));
}

TEST(CarryWholeFraction, LeavesSmallBasesAsTheyAre) {
    std::int64_t integerValue = 1;
    // In base 1 the digit 1 after the separator is worth one whole. That is its proper value and
    // no rounding, so the call succeeds and leaves the 1 in the fraction.
    Extended fractionValue = FractionPartValue("1", 1);
    ASSERT_TRUE(CarryWholeFraction(integerValue, fractionValue, 1));
    EXPECT_EQ(integerValue, 1);
    EXPECT_TRUE(SameBits(fractionValue, Extended::FromBits(false, 16383, 0x8000000000000000u)));
}

} // namespace
