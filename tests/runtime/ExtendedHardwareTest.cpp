// The software extended arithmetic against the x87 unit, bit for bit, on random operands drawn to
// reach every path: normal and denormal values, halfway cases, the exponent boundaries, zeros,
// infinities, NaNs and the encodings the unit refuses, and the values the conversion works with.

#include "tests/runtime/ExtendedOperands.h"
#include "tests/runtime/X87Reference.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <string>

using namespace radix::runtime;

namespace {

#if RADIX_HAVE_X87_REFERENCE

// Compares the software operators, FromInt64, Trunc and Frac with their hardware counterparts,
// operand by operand. OperandSource draws the operands from fixed seeds, each side's result
// becomes an Outcome, and a MismatchCounter local to the test compares the two. A mismatch does
// not stop a run; the total is asserted at the end. The conversion test feeds results back in as
// operands, while the others draw fresh ones for each step. Without the x87 format a single
// skipped test takes their place.
constexpr int PairsPerOperation = 1 << 20;
// The limit applies per counter, so each test reports up to eight mismatches of its own while
// still counting the rest.
constexpr int ReportedMismatches = 8;

std::string Describe(Extended x) {
    std::ostringstream text;
    text << (x.Negative() ? '-' : '+') << std::hex << std::setw(4) << std::setfill('0')
         << x.BiasedExponent() << ':' << std::setw(16) << x.Significand();
    return text.str();
}

// A raised fault is shown alone. Otherwise both the value and the integer are printed, although an
// operation here sets only one of them, so one text serves Trunc as well as the arithmetic.
std::string Describe(const Outcome& o) {
    if (o.Raised != Fault::None) {
        return FaultName(o.Raised);
    }
    return Describe(o.Value) + " int " + std::to_string(o.Integer);
}

// Counts the operations whose software outcome differs from the hardware's, reporting the first.
class MismatchCounter {
public:
    // describeOperands is called only for a mismatch that gets reported.
    template <class Describer>
    void Check(const char* operation, Describer describeOperands, const Outcome& software,
               const Outcome& hardware) {
        ++checked_;
        if (SameOutcome(software, hardware)) {
            return;
        }
        if (++mismatches_ <= ReportedMismatches) {
            ADD_FAILURE() << operation << ' ' << describeOperands() << ": software "
                          << Describe(software) << ", hardware " << Describe(hardware);
        }
    }
    int Mismatches() const { return mismatches_; }
    long Checked() const { return checked_; }

private:
    int mismatches_ = 0;
    long checked_ = 0;
};

using BinaryHardware = Outcome (*)(Extended, Extended);
using BinarySoftware = Extended (*)(Extended, Extended);

// Plain functions give the four operators one pointer type, however Extended declares them, so
// that a table row can hold any of them.
Extended SoftwareAdd(Extended a, Extended b) {
    return a + b;
}
Extended SoftwareSubtract(Extended a, Extended b) {
    return a - b;
}
Extended SoftwareMultiply(Extended a, Extended b) {
    return a * b;
}
Extended SoftwareDivide(Extended a, Extended b) {
    return a / b;
}

void CheckBinary(MismatchCounter& counter, const char* name, BinarySoftware software,
                 BinaryHardware hardware, Extended a, Extended b) {
    const Outcome fromSoftware = InSoftware([&](Outcome& o) { o.Value = software(a, b); });
    counter.Check(
        name, [&] { return Describe(a) + ", " + Describe(b); }, fromSoftware, hardware(a, b));
}

void CheckTruncAndFrac(MismatchCounter& counter, Extended x) {
    // Both checks take the same operand, so one call adds two to the counter's total.
    counter.Check(
        "Trunc", [&] { return Describe(x); },
        InSoftware([&](Outcome& o) { o.Integer = x.Trunc(); }), HardwareTrunc(x));
    counter.Check(
        "Frac", [&] { return Describe(x); }, InSoftware([&](Outcome& o) { o.Value = x.Frac(); }),
        HardwareFrac(x));
}

struct BinaryCase {
    const char* Name;
    BinarySoftware Software;
    BinaryHardware Hardware;
    // A pointer to member, called on the test's own source, lets each operation draw the operand
    // shapes that reach its own halfway and boundary cases.
    OperandPair (OperandSource::*Draw)();
};

void PrintTo(const BinaryCase& c, std::ostream* out) {
    *out << c.Name;
}

class BinaryAgainstHardware : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryAgainstHardware, MatchesBitForBit) {
    const BinaryCase& c = GetParam();
    // The first two letters of the name vary the seed: "Add" adds 65 * 131 + 100 = 8615, giving
    // 0x5EED21A7. Add and Subtract share AdditionPair but so get different operands, and a rerun
    // repeats the same ones.
    OperandSource source(0x5EED0000u + static_cast<unsigned>(c.Name[0]) * 131u + c.Name[1]);
    MismatchCounter counter;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const OperandPair pair = (source.*c.Draw)();
        CheckBinary(counter, c.Name, c.Software, c.Hardware, pair.A, pair.B);
    }
    EXPECT_EQ(counter.Mismatches(), 0) << "of " << counter.Checked();
}

// The lambda turns the row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Extended, BinaryAgainstHardware,
    testing::Values(
        BinaryCase{"Add", SoftwareAdd, HardwareAdd, &OperandSource::AdditionPair},
        BinaryCase{"Subtract", SoftwareSubtract, HardwareSubtract, &OperandSource::AdditionPair},
        BinaryCase{"Multiply", SoftwareMultiply, HardwareMultiply,
                   &OperandSource::MultiplicationPair},
        BinaryCase{"Divide", SoftwareDivide, HardwareDivide, &OperandSource::DivisionPair}),
    [](const testing::TestParamInfo<BinaryCase>& row) { return std::string(row.param.Name); });

TEST(ExtendedAgainstHardware, FromInt64MatchesBitForBit) {
    OperandSource source(0x1F7u);
    MismatchCounter counter;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const std::int64_t value = source.Integer();
        const Outcome software =
            InSoftware([&](Outcome& o) { o.Value = Extended::FromInt64(value); });
        counter.Check(
            "FromInt64", [&] { return std::to_string(value); }, software, HardwareFromInt64(value));
    }
    EXPECT_EQ(counter.Mismatches(), 0) << "of " << counter.Checked();
}

TEST(ExtendedAgainstHardware, TruncAndFracMatchBitForBit) {
    OperandSource source(0x7A3Cu);
    MismatchCounter counter;
    for (int i = 0; i < PairsPerOperation; ++i) {
        const Extended x = source.TruncationOperand();
        CheckTruncAndFrac(counter, x);
    }
    EXPECT_EQ(counter.Mismatches(), 0) << "of " << counter.Checked();
}

// The arithmetic of a conversion: weights 1/base divided by the base until they vanish, each
// digit times its weight added up, and the digit loop of multiplication, truncation and
// fractional part.
TEST(ExtendedAgainstHardware, ConversionArithmeticMatchesBitForBit) {
    OperandSource source(0xC0Du);
    MismatchCounter counter;
    for (std::int64_t base = 2; base <= 16; ++base) {
        const Extended b = Extended::FromInt64(base);
        Extended weight = Extended::FromInt64(1);
        Extended sum;
        // The first weight, 1 / base, is checked here because the loop below checks only the
        // division that leads to the next weight.
        CheckBinary(counter, "Divide", SoftwareDivide, HardwareDivide, weight, b);
        weight = weight / b;
        // Base 2 needs 16446 steps to reach zero; the bound keeps a broken rounding finite.
        for (int step = 0; step < 20000 && !weight.IsZero(); ++step) {
            for (std::int64_t digit = 0; digit < base; ++digit) {
                CheckBinary(counter, "Multiply", SoftwareMultiply, HardwareMultiply,
                            Extended::FromInt64(digit), weight);
            }
            // The product needs no check of its own: the loop above has just compared this weight
            // times every digit of the base.
            const Extended term = Extended::FromInt64(source.Below(base)) * weight;
            CheckBinary(counter, "Add", SoftwareAdd, HardwareAdd, sum, term);
            sum = sum + term;
            CheckBinary(counter, "Divide", SoftwareDivide, HardwareDivide, weight, b);
            // The chain goes on with the software result. Both sides receive that same operand at
            // the next step, so each step is judged on its own and an earlier mismatch is not
            // counted again through its effects.
            weight = weight / b;
        }
    }
    for (int run = 0; run < 20000; ++run) {
        // Target bases run from 2 to 16.
        const Extended target = Extended::FromInt64(2 + source.Below(15));
        Extended x = source.Fraction();
        for (int digit = 0; digit < 40 && !x.IsZero(); ++digit) {
            CheckBinary(counter, "Multiply", SoftwareMultiply, HardwareMultiply, x, target);
            x = x * target;
            CheckTruncAndFrac(counter, x);
            // Keeping only the fractional part holds x below 1 for the next digit: 0.75 in base 2
            // becomes 1.5, which yields digit 1 and leaves 0.5; that becomes 1.0, yields 1 and
            // leaves zero, ending the loop early.
            x = x.Frac();
        }
    }
    EXPECT_EQ(counter.Mismatches(), 0) << "of " << counter.Checked();
}

#else

TEST(ExtendedAgainstHardware, NeedsTheX87Format) {
    GTEST_SKIP() << RADIX_X87_SKIP_MESSAGE;
}

#endif

} // namespace
