// The text of the exception box, the same in the window of every back end and in the converter.

#include "runtime/ExceptionText.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace radix::runtime;

namespace {

// Checks ExceptionBoxText against pairs of message and expected box text. A full stop is expected
// only after a last character that sorts after it, and an empty message stays empty.
struct BoxTextCase {
    const char* Message;
    const char* Text;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing row by its
// message.
void PrintTo(const BoxTextCase& row, std::ostream* out) {
    *out << '"' << row.Message << '"';
}

class ExceptionBoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ExceptionBoxTextTest, FullStopAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(ExceptionBoxText(GetParam().Message), GetParam().Text);
}

// The rows sit on both sides of '.' (0x2E): '-' is 0x2D and gets nothing, '/' is 0x2F and gets the
// stop.
INSTANTIATE_TEST_SUITE_P(Messages, ExceptionBoxTextTest,
                         ::testing::Values(BoxTextCase{"Floating point division by zero",
                                                       "Floating point division by zero."},
                                           BoxTextCase{"'abc' is not a valid integer value",
                                                       "'abc' is not a valid integer value."},
                                           BoxTextCase{"", ""}, BoxTextCase{"ends.", "ends."},
                                           BoxTextCase{"ends-", "ends-"},
                                           BoxTextCase{"ends!", "ends!"},
                                           BoxTextCase{"ends/", "ends/."},
                                           BoxTextCase{"число", "число."}));

} // namespace
