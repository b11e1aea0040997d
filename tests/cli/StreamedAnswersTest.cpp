// The converter's answers for random numbers in every source base against the conversion done on
// the x87 unit's long double: a whole run of numbers a line each, with the bases and precision
// of the run, answered as the window would answer each number alone.
#include "tests/cli/ChildProcess.h"
#include "tests/runtime/ConversionReference.h"
#include "tests/runtime/X87Reference.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

#if RADIX_HAVE_X87_REFERENCE

using namespace conversion_reference;

constexpr int NumbersPerRun = 150;
constexpr int TargetBasesPerSource = 3;

TEST(RadixConvert, AnswersMatchTheLongDoubleReference) {
    InputSource source(0x5EEDu);
    Coverage coverage;
    for (std::int32_t sourceBase = 2; sourceBase <= 16; ++sourceBase) {
        for (int run = 0; run < TargetBasesPerSource; ++run) {
            const auto targetBase = static_cast<std::int32_t>(source.Between(2, 16));
            const std::int32_t precision = source.Precision();
            std::string input;
            std::string out;
            std::string err;
            for (int n = 0; n < NumbersPerRun; ++n) {
                const Input in{source.Number(sourceBase), sourceBase, targetBase, precision};
                input += in.Number + "\n";
                const ConvertOutcome expected = Reference(in, coverage);
                if (expected.Fault == ConvertFault::None) {
                    out += expected.ResultText + "\n";
                } else {
                    err += "radix-convert: Вы ввели некорректное число!\n";
                }
            }
            SCOPED_TRACE("from " + std::to_string(sourceBase) + " to " +
                         std::to_string(targetBase) + " precision " + std::to_string(precision));
            const ChildResult result =
                RunChild(RADIX_CONVERT_PATH,
                         {"--from", std::to_string(sourceBase), "--to", std::to_string(targetBase),
                          "--precision", std::to_string(precision)},
                         input);
            EXPECT_EQ(result.ExitStatus, err.empty() ? 0 : 1);
            EXPECT_EQ(result.Out, out);
            EXPECT_EQ(result.Err, err);
        }
    }
    EXPECT_GT(coverage.Refused, 0);
    EXPECT_GT(coverage.Carried, 0);
}

#else

TEST(RadixConvert, AnswersNeedTheX87Format) {
    GTEST_SKIP() << RADIX_X87_SKIP_MESSAGE;
}

#endif

} // namespace
