/*
 * Checks the conversion of an integer and a fraction into digit cells against texts written out by
 * hand. The integer part fills the first cells and returns the index of the last one; the caller
 * puts the comma into the next cell, and the fraction digits continue from there. The running
 * count then tells the joining step how far to read, so the steps have to run in this order. Two
 * of the tests go up to the last cell, to see whether the table or the precision ends the digits.
 */
#include "engine/TargetDigits.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

const Extended Zero;
// The stored exponent has a bias of 16383, so 16382 means 2^-1, and the single set bit is the
// explicit leading 1 of the significand: 1 * 2^-1 = 0.5.
const Extended Half = Extended::FromBits(false, 16382, 0x8000000000000000u);

// The result of one conversion of the values, with the comma step between the two parts.
std::string Digits(std::int64_t integerValue, Extended fractionValue, std::int32_t targetBase,
                   std::int32_t precision) {
    DigitCells cells;
    std::int32_t count = ConvertIntegerPart(cells, integerValue, targetBase);
    // The fraction's value decides, not the precision: a zero fraction leaves the comma out, while
    // one half at precision 0 still gives "1,".
    if (!fractionValue.IsZero()) {
        cells[++count] = ",";
        count = ConvertFractionPart(cells, count, fractionValue, targetBase, precision);
    }
    return JoinDigitCells(cells, count);
}

TEST(DigitText, WritesLettersForTenToFifteenAndDecimalOtherwise) {
    const struct {
        std::int64_t Value;
        const char* Text;
    } cases[] = {{0, "0"},  {9, "9"},   {10, "A"},  {12, "C"},
                 {15, "F"}, {16, "16"}, {20, "20"}, {-1, "-1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DigitText(c.Value).Text(), c.Text);
    }
}

TEST(TargetDigits, WritesTheValuesInTheTargetBase) {
    const struct {
        const char* Name;
        std::int64_t IntegerValue;
        Extended FractionValue;
        std::int32_t TargetBase;
        std::int32_t Precision;
        std::string Result;
    } cases[] = {
        {"zero", 0, Zero, 7, 5, "0"},
        {"upper-case hex", 255, Zero, 16, 0, "FF"},
        {"one letter", 10, Zero, 16, 0, "A"},
        {"largest in binary", std::numeric_limits<std::int64_t>::max(), Zero, 2, 0,
         std::string(63, '1')},
        {"negative as one decimal piece", -1, Zero, 10, 0, "-1"},
        {"smallest as one decimal piece", std::numeric_limits<std::int64_t>::min(), Zero, 2, 0,
         "-9223372036854775808"},
        {"comma without digits at precision 0", 1, Half, 2, 0, "1,"},
        {"no padding once the fraction is zero", 0, Half, 2, 4, "0,1"},
        {"precision ends a fraction that never ends", 0, Half, 3, 8, "0,11111111"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digits(c.IntegerValue, c.FractionValue, c.TargetBase, c.Precision), c.Result)
            << c.Name;
    }
}

TEST(TargetDigits, StopAtTheEndOfTheTable) {
    // 0.5 never ends in base 3: 0,111... until the 10000 cells are full.
    DigitCells cells;
    std::int32_t count = ConvertIntegerPart(cells, 0, 3);
    cells[++count] = ",";
    // The largest precision makes the table the limit. Added to the count in 32 bits it would
    // overflow: 2 + 2147483647.
    count = ConvertFractionPart(cells, count, Half, 3, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(count, DigitCells::LastIndex);
    // The zero and the comma take two of the 10000 cells, which leaves 9998 ones.
    EXPECT_EQ(JoinDigitCells(cells, count), "0," + std::string(DigitCells::LastIndex - 2, '1'));
}

TEST(TargetDigits, TellWhetherTheEndOfTheTableCutTheDigits) {
    // 255 is 100110 in base 3: six cells, the comma the seventh, 9993 left for the fraction.
    const struct {
        const char* Name;
        std::int64_t IntegerValue;
        Extended FractionValue;
        std::int32_t TargetBase;
        std::int32_t Precision;
        // The index of the last filled cell, integer digits and comma included: "0,1" gives 3, not
        // 1.
        std::int32_t DigitCount;
        // True when digits within the precision are missing for want of cells. After "0," 9998
        // digits end exactly at cell 10000, so a full table alone is not a cut.
        bool Cut;
    } cases[] = {
        {"every digit asked for fits", 0, Half, 3, 9998, 10000, false},
        {"one digit more than fits", 0, Half, 3, 9999, 10000, true},
        {"far more than fits", 0, Half, 3, 20000, 10000, true},
        {"a longer integer part leaves less room", 255, Half, 3, 9994, 10000, true},
        {"the room that a longer integer part leaves", 255, Half, 3, 9993, 10000, false},
        {"the fraction ends long before the table", 0, Half, 2, 20000, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DigitCells cells;
        std::int32_t count = ConvertIntegerPart(cells, c.IntegerValue, c.TargetBase);
        cells[++count] = ",";
        const FractionDigits fraction =
            WriteFractionDigits(cells, count, c.FractionValue, c.TargetBase, c.Precision);
        EXPECT_EQ(fraction.CutByTable, c.Cut);
        EXPECT_EQ(fraction.DigitCount, c.DigitCount);
    }
}

} // namespace
