// The exact conversion against rows derived by hand: long multiplication for the digits, the
// reduced denominator for the pre-period, and the order of the target base for the period.
#include "exact/ExactConversion.h"

#include "exact/detail/EngineValue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;
using namespace radix::exact;

// One conversion and what is expected of it. The first row shows how the numbers are derived: 0,1
// is 1/10 and 10 = 2 * 5. The factor 2 divides the target base and costs one digit before the
// period; modulo 5 the powers of 2 are 2, 4, 3, 1, so the period has 4 digits.
struct ExactRow {
    const char* Name;
    engine::ConvertFields Fields; // number, source base, target base, precision
    std::string Text;
    // For an ending fraction this is the number of its digits after the comma, without trailing
    // zeros: 2 for 0,2500 into base 2, which is 0,01.
    std::uint64_t Preperiod;
    // Kept as decimal text because a period can exceed 64 bits, as in the last row. "0" stands for
    // no period, both for ending fractions and for integers.
    std::string Period;
    std::string Verdict;
};

TEST(ExactConversion, GivesTheDigitsPrePeriodAndPeriod) {
    // The precision limits the written text but not the lengths. 0,1 into base 2 needs 1 + 4
    // digits to show its period in brackets; at precision 3 the text is cut to "0,000…", yet the
    // pre-period stays 1 and the period 4.
    const ExactRow rows[] = {
        {"0,1 into base 2",
         {"0,1", "10", "2", "10"},
         "0,0(0011)",
         1,
         "4",
         "периодическая дробь: предпериод 1 знак, период 4 знака"},
        {"0,1 into base 3",
         {"0,1", "10", "3", "10"},
         "0,(0022)",
         0,
         "4",
         "периодическая дробь: период 4 знака"},
        {"0,5 into base 3",
         {"0,5", "10", "3", "10"},
         "0,(1)",
         0,
         "1",
         "периодическая дробь: период 1 знак"},
        {"a third from base 3",
         {"0,1", "3", "10", "10"},
         "0,(3)",
         0,
         "1",
         "периодическая дробь: период 1 знак"},
        {"12 and four sevenths",
         {"15,4", "7", "10", "10"},
         "12,(571428)",
         0,
         "6",
         "периодическая дробь: период 6 знаков"},
        {"12,5 ends",
         {"12,5", "10", "2", "10"},
         "1100,1",
         1,
         "0",
         "конечная дробь, 1 знак после запятой"},
        {"3,14 is exact",
         {"3,14", "10", "10", "5"},
         "3,14",
         2,
         "0",
         "конечная дробь, 2 знака после запятой"},
        {"nineteen nines stay below 1",
         {"0,9999999999999999999", "10", "10", "19"},
         "0,9999999999999999999",
         19,
         "0",
         "конечная дробь, 19 знаков после запятой"},
        {"the period does not fit",
         {"0,1", "10", "2", "3"},
         "0,000…",
         1,
         "4",
         "периодическая дробь: предпериод 1 знак, период 4 знака"},
        {"precision 0",
         {"0,1", "10", "2", "0"},
         "0,…",
         1,
         "4",
         "периодическая дробь: предпериод 1 знак, период 4 знака"},
        {"an ending fraction longer than the precision",
         {"0,0625", "10", "10", "2"},
         "0,06…",
         4,
         "0",
         "конечная дробь, 4 знака после запятой"},
        {"trailing zeros end nothing",
         {"0,2500", "10", "2", "10"},
         "0,01",
         2,
         "0",
         "конечная дробь, 2 знака после запятой"},
        {"2^64 has no 64-bit limit",
         {"18446744073709551616", "10", "16", "0"},
         "10000000000000000",
         0,
         "0",
         "целое число"},
        {"a zero fraction is an integer", {"7,000", "10", "2", "5"}, "111", 0, "0", "целое число"},
        {"1/11 into base 13, where 13 = 2 has order 10 modulo 11",
         {"0,1", "11", "13", "30"},
         "0,(12495BA837)",
         0,
         "10",
         "периодическая дробь: период 10 знаков"},
        // 10^-30: 2^30 comes out in 30 digits, and 2 is a primitive root of every power of 5, so
        // the period is 4 * 5^29, beyond 2^64.
        {"a period beyond 64 bits",
         {"0,000000000000000000000000000001", "10", "2", "40"},
         "0,0000000000000000000000000000000000000000…",
         30,
         "745058059692382812500",
         "периодическая дробь: предпериод 30 знаков, длина периода — число из 21 цифры"},
    };
    for (const ExactRow& row : rows) {
        SCOPED_TRACE(row.Name);
        const ExactOutcome outcome = ConvertExactly(row.Fields);
        // An ASSERT leaves the whole test, so the rows after an unexpected fault are not run; the
        // EXPECTs below let the remaining rows go on.
        ASSERT_EQ(outcome.Fault, engine::ConvertFault::None);
        EXPECT_EQ(ExactText(outcome.Conversion), row.Text);
        EXPECT_EQ(outcome.Conversion.PreperiodLength, row.Preperiod);
        EXPECT_EQ(PeriodLengthText(outcome.Conversion), row.Period);
        // The digit count has to agree with the length of the text, and that includes "0", which
        // counts as one digit.
        EXPECT_EQ(PeriodLengthDigitCount(outcome.Conversion), row.Period.size());
        EXPECT_EQ(Verdict(outcome.Conversion), row.Verdict);
    }
}

// Each row is wrong in one field, so the expected fault names the field that was refused. A digit
// too large for the source base and source base 1 both count as faults of the number.
TEST(ExactConversion, RefusesWhatTheConvertCommandRefuses) {
    const struct {
        const char* Name;
        engine::ConvertFields Fields;
        engine::ConvertFault Fault;
    } rows[] = {
        {"target base 17", {"1", "10", "17", "0"}, engine::ConvertFault::TargetBase},
        {"a precision with a sign", {"1", "10", "2", "-1"}, engine::ConvertFault::Precision},
        {"two separators", {"1,2,3", "10", "2", "0"}, engine::ConvertFault::Number},
        {"a digit of the base", {"12", "2", "10", "0"}, engine::ConvertFault::Number},
        {"source base 1, which has no exact value",
         {"101", "1", "10", "0"},
         engine::ConvertFault::Number},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The fault alone is compared; nothing is expected of the conversion that comes with it.
        EXPECT_EQ(ConvertExactly(row.Fields).Fault, row.Fault);
    }
}

TEST(ExactConversion, CountsAPeriodTooLongToWriteOut) {
    // 1 / 3^2000 into base 2: 2 is a primitive root of every power of 3, so the period is
    // 2 * 3^1999, a number of 955 decimal digits (1999 * log10 3 + log10 2 = 954.07).
    const std::string fraction = "0," + std::string(1999, '0') + "1";
    // The 1 stands in place 2000 after the comma, after 1999 zeros, so in base 3 the text is worth
    // 3^-2000.
    const ExactOutcome outcome = ConvertExactly({fraction, "3", "2", "10"});
    ASSERT_EQ(outcome.Fault, engine::ConvertFault::None);
    // No small length exists here: the count itself has 955 digits, so callers have to be ready
    // for an empty optional and use the text instead.
    EXPECT_EQ(SmallPeriodLength(outcome.Conversion), std::nullopt);
    EXPECT_EQ(PeriodLengthDigitCount(outcome.Conversion), 955u);
    const std::string period = PeriodLengthText(outcome.Conversion);
    EXPECT_EQ(period.size(), 955u);
    EXPECT_EQ(period.substr(0, 3), "116"); // 10^0.0664 = 1.165
    // The exponent 1999 leaves 3 when divided by 4, hence the 7, and 2 * 7 = 14 gives the 4.
    EXPECT_EQ(period.back(), '4');         // 3^1999 ends in 7, as 3^3 (3^4 ends in 1)
    // 3^-2000 is far below 2^-10, so the ten digits that the precision allows are all zeros, and
    // the ellipsis says that more follow.
    EXPECT_EQ(ExactText(outcome.Conversion), "0,0000000000…");
}

TEST(ExactConversion, WritesThe80BitFractionOutExactly) {
    const struct {
        const char* Name;
        runtime::Extended Value;
        std::string Digits;
    } rows[] = {
        {"zero", runtime::Extended(), ""},
        {"three quarters", runtime::Extended::FromBits(false, 16382, 0xC000000000000000u), "75"},
        {"2^-64", runtime::Extended::FromBits(false, 16383 - 64, 0x8000000000000000u),
         "0000000000000000000542101086242752217003726400434970855712890625"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The digits come without "0,", and zero gives an empty text. Leading zeros have to stay:
        // 2^-64 equals 5^64 / 10^64, and 5^64 has 45 digits, so 19 zeros fill it up to 64 places.
        EXPECT_EQ(detail::ExactDecimalFraction(row.Value), row.Digits);
    }
}

} // namespace
