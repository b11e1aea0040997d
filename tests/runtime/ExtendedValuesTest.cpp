/*
 * Checks the software extended-precision arithmetic against encodings and results worked out in
 * advance, without needing matching hardware. Each row of the value table pairs a deferred
 * computation with its expected bits, and the parameterised test runs the one and compares it with
 * the other. Separate tests then cover ties in addition, truncation to a 64-bit integer, and the
 * exceptions for invalid operations, division by zero and overflow. Operands are mostly built from
 * small integers, and given as raw bits where no integer reaches the value, as with denormals and
 * infinity.
 */
#include "runtime/Exceptions.h"
#include "runtime/Extended.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace radix::runtime;

namespace {

// The format stores the leading 1 of a normal number explicitly, as bit 63. Alone with biased
// exponent 16383 it encodes 2^63 * 2^-63 = 1.
constexpr std::uint64_t IntegerBit = 0x8000000000000000u;

Extended Int(std::int64_t value) {
    return Extended::FromInt64(value);
}

struct ValueCase {
    const char* Name;
    // Deferred so that the arithmetic runs inside the test body and not while the table is being
    // built.
    std::function<Extended()> Compute;
    // Given as bits, so a result one unit off in the last place fails. Three smallest denormals
    // halved are 1.5 units, a tie that must go to the even 2.
    Extended Expected;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.Name;
}

class ExactValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ExactValues, HaveTheirEncoding) {
    const ValueCase& c = GetParam();
    const Extended got = c.Compute();
    EXPECT_TRUE(SameBits(got, c.Expected))
        << std::hex << "got sign " << got.Negative() << " exponent " << got.BiasedExponent()
        << " significand " << got.Significand();
}

// Exact values of the binary format: v = significand * 2^(biased exponent - 16383 - 63).
INSTANTIATE_TEST_SUITE_P(
    Extended, ExactValues,
    testing::Values(
        ValueCase{"OneTenthIsCCCCCCCCCCCCCCCDTimesTwoToMinus67", [] { return Int(1) / Int(10); },
                  Extended::FromBits(false, 16383 - 4, 0xCCCCCCCCCCCCCCCDu)},
        ValueCase{"OneHalf", [] { return Int(1) / Int(2); },
                  Extended::FromBits(false, 16382, IntegerBit)},
        ValueCase{"ZeroFromInt64IsPositiveZero", [] { return Int(0); }, Extended()},
        ValueCase{"MostNegativeInt64", [] { return Int(INT64_MIN); },
                  Extended::FromBits(true, 16383 + 63, IntegerBit)},
        ValueCase{"LargestInt64", [] { return Int(INT64_MAX); },
                  Extended::FromBits(false, 16383 + 62, 0xFFFFFFFFFFFFFFFEu)},
        ValueCase{"EqualValuesCancelToPositiveZero", [] { return Int(-7) - Int(-7); }, Extended()},
        ValueCase{"FracOfMinusSevenAndAHalf", [] { return (Int(-15) / Int(2)).Frac(); },
                  Extended::FromBits(true, 16382, IntegerBit)},
        ValueCase{"FracOfAnIntegerIsPositiveZero", [] { return Int(-3).Frac(); }, Extended()},
        ValueCase{"SmallestDenormalHalvedTiesToZero",
                  [] { return Extended::FromBits(false, 0, 1) / Int(2); }, Extended()},
        ValueCase{"ThreeSmallestDenormalsHalvedTieUpToTwo",
                  [] { return Extended::FromBits(false, 0, 3) / Int(2); },
                  Extended::FromBits(false, 0, 2)},
        ValueCase{"LargestDenormalRoundsUpToSmallestNormal",
                  [] { return Extended::FromBits(false, 1, 0xFFFFFFFFFFFFFFFFu) / Int(2); },
                  Extended::FromBits(false, 1, IntegerBit)}),
    [](const testing::TestParamInfo<ValueCase>& row) { return std::string(row.param.Name); });

TEST(ExtendedTies, SumHalfwayBetweenTwoNeighboursGoesToTheEvenOne) {
    // 2^64 + 1 and 2^64 + 3 lie halfway between neighbours 2 apart.
    const Extended two64 = Int(INT64_MIN) * Int(-2);
    // The candidates are 2^64, with an even significand, and 2^64 + 2, with the odd IntegerBit +
    // 1, so the tie goes down.
    EXPECT_TRUE(SameBits(two64 + Int(1), Extended::FromBits(false, 16383 + 64, IntegerBit)));
    // Here the lower neighbour, 2^64 + 2, is the odd one, so the tie goes up to 2^64 + 4. Together
    // the two sums rule out rounding ties in one fixed direction.
    EXPECT_TRUE(SameBits(two64 + Int(3), Extended::FromBits(false, 16383 + 64, IntegerBit + 2)));
}

TEST(ExtendedTrunc, CutsTowardZeroWithinTheInt64Range) {
    EXPECT_EQ((Int(-15) / Int(2)).Trunc(), -7);
    EXPECT_EQ((Int(29) / Int(10)).Trunc(), 2);
    // -2^63 is the one value of its magnitude that fits; its positive counterpart must throw, as
    // the fault test checks.
    EXPECT_EQ(Int(INT64_MIN).Trunc(), INT64_MIN);
    EXPECT_EQ(Extended::FromBits(true, 0, 5).Trunc(), 0);
}

// Fails when the operation returns normally. An exception that is not an EMathError passes through
// and fails the calling test.
void ExpectMessage(const std::function<void()>& operation, const char* message) {
    try {
        operation();
        ADD_FAILURE() << "no exception";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(ExtendedFaults, ThrowTheirExceptionWithItsMessage) {
    // The greatest finite value: exponent 0x7FFE with every significand bit set. Doubling it needs
    // exponent 0x7FFF, which is kept for infinities and NaNs.
    const Extended largest = Extended::FromBits(false, 0x7FFE, 0xFFFFFFFFFFFFFFFFu);
    const Extended infinity = Extended::FromBits(false, 0x7FFF, IntegerBit);
    EXPECT_THROW(Int(1) / Int(0), EZeroDivide);
    ExpectMessage([] { (void)(Int(1) / Int(0)); }, "Floating point division by zero");
    EXPECT_THROW(largest * Int(2), EOverflow);
    ExpectMessage([&] { (void)(largest + largest); }, "Floating point overflow");
    // Zero by zero is invalid and not a zero divide, so a division has to look at the dividend as
    // well as the divisor.
    EXPECT_THROW(Int(0) / Int(0), EInvalidOp);
    EXPECT_THROW(infinity - infinity, EInvalidOp);
    EXPECT_THROW(infinity * Int(0), EInvalidOp);
    EXPECT_THROW(infinity.Frac(), EInvalidOp);
    EXPECT_THROW((Int(INT64_MIN) * Int(-1)).Trunc(), EInvalidOp); // 2^63 is out of range
    ExpectMessage([] { (void)(Int(0) / Int(0)); }, "Invalid floating point operation");
}

} // namespace
