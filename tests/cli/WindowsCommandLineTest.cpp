// What only a UTF-16 command line can carry: half of a surrogate pair, which no UTF-8 text can
// stand for. The converter must refuse it rather than pass on a substitute character.
#include "tests/cli/ChildProcessWindows.h"

#include <gtest/gtest.h>

namespace {

TEST(RadixConvertCommandLine, HalfASurrogatePairIsRefusedNotReplaced) {
    const struct {
        const char* name;
        std::wstring arguments;
        std::string err;
    } cases[] = {
        {"a lone high half as the number", L" 1\xD800", "argument 1"},
        {"a lone low half as the source base", L" --from \xDC00 1", "argument 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult result = RunChildWithCommandLine(RADIX_CONVERT_PATH, c.arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "radix-convert: " + c.err + " is not valid Unicode text\n");
    }
}

TEST(RadixConvertCommandLine, ASurrogatePairIsOneCharacterThatIsNoDigit) {
    // U+1D7CF MATHEMATICAL BOLD DIGIT ONE, in its two halves.
    const ChildResult result = RunChildWithCommandLine(RADIX_CONVERT_PATH, L" \xD835\xDFCF");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "radix-convert: Вы ввели некорректное число!\n");
}

} // namespace
