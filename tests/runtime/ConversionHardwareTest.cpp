// Whole conversions from the field texts against a reference that does the fraction arithmetic
// on the x87 unit's long double: the same steps, the same rounding, other hands.

#include "engine/ConvertPipeline.h"
#include "tests/runtime/ConversionReference.h"
#include "tests/runtime/X87Reference.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

#if RADIX_HAVE_X87_REFERENCE

// Draws random conversion inputs from a fixed seed and runs each through both Reference and
// ConvertFieldTexts, comparing the fault and the result text. One Coverage object records over the
// whole loop which rare paths the inputs reached, and the closing expectations fail if one of them
// was not hit, so agreement on easy inputs alone cannot pass. Without the x87 format a skipped
// test stands in.
constexpr int Conversions = 30000;
using namespace conversion_reference;

TEST(ConversionAgainstHardware, ResultTextsMatchTheLongDoubleReference) {
    InputSource source(0xFAB1Eu);
    int mismatches = 0;
    Coverage coverage;
    for (int n = 0; n < Conversions; ++n) {
        const Input in = source.Next();
        const ConvertOutcome expected = Reference(in, coverage);
        const ConvertOutcome got =
            ConvertFieldTexts({in.Number, std::to_string(in.SourceBase),
                               std::to_string(in.TargetBase), std::to_string(in.Precision)});
        if (got.Fault != expected.Fault || got.ResultText != expected.ResultText) {
            if (++mismatches <= 5) {
                ADD_FAILURE() << '"' << in.Number << "\" from " << in.SourceBase << " to "
                              << in.TargetBase << " precision " << in.Precision << ": got "
                              << static_cast<int>(got.Fault) << " \"" << got.ResultText
                              << "\", expected " << static_cast<int>(expected.Fault) << " \""
                              << expected.ResultText << '"';
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << Conversions;
    // FullTable depends on the rare long precisions: about 1 draw in 300 lies between 9900 and
    // 10100, so some 100 of the 30000. Lowering Conversions much could leave it at 0.
    EXPECT_GT(coverage.Refused, 0);
    EXPECT_GT(coverage.Carried, 0);
    EXPECT_GT(coverage.FullTable, 0);
}

#else

TEST(ConversionAgainstHardware, NeedsTheX87Format) {
    GTEST_SKIP() << RADIX_X87_SKIP_MESSAGE;
}

#endif

} // namespace
