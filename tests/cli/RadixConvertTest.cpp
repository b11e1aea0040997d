// The converter's answers through its real standard streams, the same bytes on every system:
// UTF-8 texts and LF line ends, also on Windows, where a pipe or a file gets the bytes themselves.
#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliCase.h"
#include "tests/cli/ManyNumbers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Expected error text when the source base lies outside the accepted range: the cases expect it
// for 1, 17, -2 and for $ffffffff, which as a 32-bit integer is -1. Text that is no integer at
// all, such as "abc", gets a different message that quotes it. A refused target base has its own
// longer wording, so the two must not be merged.
const std::string WrongSourceBase = "radix-convert: Вы ввели некорректную систему счисления!\n";

// One copy is expected for each refused number, not one for the run: the case with four look-alike
// digits joins four copies, and the plain 1 after them still gets its answer. A value too large
// for a signed 64-bit integer gets this same text.
const std::string WrongNumber = "radix-convert: Вы ввели некорректное число!\n";

// 0.5 is 0,111... in base 3 without end; the table of pieces holds the integer digit, the comma
// and 9998 digits after it.
const std::string CutAtTheTableEnd = "0," + std::string(9998, '1') + "\n";

// Goes with exit status 0, since a shortened answer still counts as a result. The limit of 10000
// leaves 9998 fraction digits after "0,": precision 9998 fits and gives no warning, 9999 is one
// digit too many and does. In base 3 the fraction 0,5 never ends, because tripling it gives 1,5,
// so digit 1 is taken and 0,5 is left again. In base 2 it ends after one digit, so even precision
// 20000 brings no warning.
const std::string TableEndWarning =
    "radix-convert: warning: fewer digits after the comma than the precision asks for: a result "
    "holds at most 10000 digits and comma in all\n";

// The literals join into a single line with one LF at its end. The text is expected after the
// reason in every case with exit status 2 and at the start of what --help prints, so a new option
// in the converter's usage line has to be added here too.
const std::string Usage =
    "Usage: radix-convert [--from BASE] [--to BASE] [--precision N] [--exact] [--explain] [--json] "
    "[--line-buffered] [--] "
    "[NUMBER...]\n";

// The cases fix three exit statuses: 0 when every number was converted, even if one was cut short;
// 1 when a number, base or precision is refused; 2 when the command line itself is malformed. A
// refused number does not stop the rest: 3, 1A and 4 to base 2 give 11 and 100, with status 1.
TEST(RadixConvert, ConvertsReportsAndExitsAsTheWindowWould) {
    // Each row holds a name, the arguments, standard input, the exit status, then the expected
    // output and error text. Fractions are cut, not rounded: 0,1 at precision 3 gives 0,000,
    // although 0,1 times 8 is 0,8. At precision 0 the comma stays, so 12,5 becomes "12,". The
    // byte-order marks are separate literals because a hex escape takes in every hex digit that
    // follows, and a 5 straight after \xBF would become part of it.
    const CliCase cases[] = {
        {"the example",
         {"--from", "10", "--to", "2", "--precision", "4", "12,5"},
         "",
         0,
         "1100,1\n",
         ""},
        {"options with equals signs",
         {"--from=10", "--to=2", "--precision=4", "12.5"},
         "",
         0,
         "1100,1\n",
         ""},
        {"defaults 10, 10, 0", {"12,5"}, "", 0, "12,\n", ""},
        {"several numbers", {"--to", "16", "255", "10"}, "", 0, "FF\nA\n", ""},
        {"an empty number is 0", {""}, "", 0, "0\n", ""},
        {"a source base with leading blanks", {"--from", " 16", "F"}, "", 0, "15\n", ""},
        {"a source base in hex notation", {"--from", "$10", "F"}, "", 0, "15\n", ""},
        {"numbers after --",
         {"--to", "2", "--", "--5"},
         "",
         1,
         "",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"a wrong target base",
         {"--to", "17", "1"},
         "",
         1,
         "",
         "radix-convert: Вы ввели некорректную систему счисления переведённого числа!\n"},
        {"a wrong precision",
         {"--precision", "-1", "1"},
         "",
         1,
         "",
         "radix-convert: Вы ввели некорректную точность!\n"},
        {"a base that is no integer",
         {"--from", "abc", "1"},
         "",
         1,
         "",
         "radix-convert: 'abc' is not a valid integer value.\n"},
        {"a source base that is empty is 10", {"--from", "", "19"}, "", 0, "19\n", ""},
        {"source base zero",
         {"--from", "0", "1"},
         "",
         1,
         "",
         "radix-convert: Вы ввели некорректную систему счисления!\n"},
        {"source base one", {"--from", "1", "101"}, "", 1, "", WrongSourceBase},
        {"source base seventeen", {"--from", "17", "1"}, "", 1, "", WrongSourceBase},
        {"a negative source base", {"--from", "-2", "11"}, "", 1, "", WrongSourceBase},
        {"a source base that wraps to -1",
         {"--from", "$ffffffff", "1"},
         "",
         1,
         "",
         WrongSourceBase},
        {"a wrong source base before reading standard input",
         {"--from", "17"},
         "1\n",
         1,
         "",
         WrongSourceBase},
        {"a source base that is no integer before reading standard input",
         {"--from", "1 6"},
         "1\n",
         1,
         "",
         "radix-convert: '1 6' is not a valid integer value.\n"},
        {"a value beyond 2^63 - 1",
         {"9223372036854775808"},
         "",
         1,
         "",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"a refusal among results",
         {"--to", "2", "3", "1A", "4"},
         "",
         1,
         "11\n100\n",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"numbers from standard input",
         {"--to", "2", "--precision", "3"},
         "12,5\n0,1\r\n\n",
         0,
         "1100,1\n0,000\n0\n",
         ""},
        {"a byte-order mark before the first number",
         {"--to", "2"},
         "\xEF\xBB\xBF"
         "5\n6\n",
         0,
         "101\n110\n",
         ""},
        {"a byte-order mark later is no digit",
         {"--to", "2"},
         "5\n\xEF\xBB\xBF"
         "6\n",
         1,
         "101\n",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"standard input goes on after a refusal",
         {"--to", "16"},
         "255\nxyz\n10",
         1,
         "FF\nA\n",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"a full-width digit is no digit", {"１"}, "", 1, "", WrongNumber},
        {"look-alikes of digits are no digits",
         {"--to", "2", "²", "٣", "𝟏", "Ⅰ", "1"},
         "",
         1,
         "1\n",
         WrongNumber + WrongNumber + WrongNumber + WrongNumber},
        {"a full-width digit on standard input", {"--to", "2"}, "１\n3\n", 1, "11\n", WrongNumber},
        {"a Cyrillic source base reaches the message intact",
         {"--from", "десять", "1"},
         "",
         1,
         "",
         "radix-convert: 'десять' is not a valid integer value.\n"},
        {"a full-width source base reaches the message intact",
         {"--from", "１６", "1"},
         "",
         1,
         "",
         "radix-convert: '１６' is not a valid integer value.\n"},
        {"an unknown option",
         {"--base", "2", "1"},
         "",
         2,
         "",
         "radix-convert: unknown option '--base'\n" + Usage},
        {"an option without its value",
         {"1", "--to"},
         "",
         2,
         "",
         "radix-convert: option '--to' needs a value\n" + Usage},
        {"--help with a value",
         {"--help=yes"},
         "",
         2,
         "",
         "radix-convert: option '--help' takes no value\n" + Usage},
        {"-h with a value",
         {"-h=1"},
         "",
         2,
         "",
         "radix-convert: option '-h' takes no value\n" + Usage},
        {"--version with a value",
         {"--version=x"},
         "",
         2,
         "",
         "radix-convert: option '--version' takes no value\n" + Usage},
        {"--line-buffered with a value",
         {"--line-buffered=1", "5"},
         "",
         2,
         "",
         "radix-convert: option '--line-buffered' takes no value\n" + Usage},
        {"--line-buffered with an empty value",
         {"--line-buffered=", "5"},
         "",
         2,
         "",
         "radix-convert: option '--line-buffered' takes no value\n" + Usage},
        {"the table's end cuts a precision of 20000",
         {"--to", "3", "--precision", "20000", "0,5"},
         "",
         0,
         CutAtTheTableEnd,
         TableEndWarning},
        {"the table's end cuts one digit",
         {"--to", "3", "--precision", "9999", "0,5"},
         "",
         0,
         CutAtTheTableEnd,
         TableEndWarning},
        {"a precision that fills the table exactly",
         {"--to", "3", "--precision", "9998", "0,5"},
         "",
         0,
         CutAtTheTableEnd,
         ""},
        {"a fraction that ends before the table",
         {"--to", "2", "--precision", "20000", "0,5"},
         "",
         0,
         "0,1\n",
         ""},
        {"a cut result among others on standard input",
         {"--to", "3", "--precision", "20000"},
         "1\n0,5\n2\n",
         0,
         "1\n" + CutAtTheTableEnd + "2\n",
         TableEndWarning},
    };
    for (const CliCase& c : cases) {
        ExpectCliAnswer(c);
    }
}

// Both options must win over a bad argument that comes after them.
TEST(RadixConvert, HelpAndVersionGoToStandardOutput) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // An unknown option normally ends with status 2 and the usage on standard error; here it
        // must leave no trace.
        const ChildResult result = RunChild(RADIX_CONVERT_PATH, {option, "--bad"});
        EXPECT_EQ(result.ExitStatus, 0);
        // The wording of --version is not fixed here, so it can change without touching this test.
        EXPECT_FALSE(result.Out.empty());
        EXPECT_EQ(result.Err, "");
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; more help text may follow the usage line.
    EXPECT_EQ(RunChild(RADIX_CONVERT_PATH, {"--help"}).Out.rfind(Usage, 0), 0u);
}

// The input is 20000 lines of 4 bytes, 80000 in all, and the answers are 20000 lines of 6 bytes,
// 120000 in all.
TEST(RadixConvert, ALargeInputStreamsThrough) {
    // Much more output than a pipe holds, so reading and writing must overlap.
    const ManyNumbers numbers(20000);
    // If the whole input were written before any output was read, the converter would block on its
    // full output pipe and stop reading, and both sides would then wait for each other.
    const ChildResult result = RunChild(RADIX_CONVERT_PATH, numbers.Arguments, numbers.Input);
    EXPECT_EQ(result.ExitStatus, 0);
    // Comparing the whole text shows that no answer is lost, doubled or cut where one buffer ends
    // and the next begins.
    EXPECT_EQ(result.Out, numbers.Answers);
}

} // namespace
