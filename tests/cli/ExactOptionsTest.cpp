// The converter's exact answers, working and JSON lines through its real standard streams.
#include "tests/cli/CliCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The complete standard error of a run that refuses a number without --json. With --json the
// refusal goes into the line on standard output, and standard error stays empty.
const std::string WrongNumber = "radix-convert: Вы ввели некорректное число!\n";

// Expected periods follow from the denominator. For 0,1 = 1/10 in base 2, the factor 2 gives one
// digit before the period, and 2 has order 4 modulo 5, so the period is 0011; its five digits fit
// a precision of 10 but not of 3. In base 3 the order of 3 modulo 10 is 4 and nothing precedes the
// period: 0,(0022).
TEST(RadixConvertExact, AnswersExactlyAndInJson) {
    // Each entry is filled by position: name, arguments, standard input, exit status, standard
    // output, standard error. Several entries come in pairs that run the same number with and
    // without --exact: 18446744073709551616 is 2^64, or 16^16, so its exact answer is a 1 and
    // sixteen zeros, while the plain run refuses it. A refused number does not stop the run: after
    // "1,2,3" the 7 is still answered, though the status is 1. The refused JSON case expects the
    // precision back as the string "007", where accepted ones give a number.
    const CliCase cases[] = {
        {"0,1 into base 2 with its period",
         {"--to", "2", "--precision", "10", "--exact", "0,1"},
         "",
         0,
         "0,0(0011)\n",
         ""},
        {"cut when the period does not fit",
         {"--to", "2", "--precision", "3", "--exact", "0,1"},
         "",
         0,
         "0,000…\n",
         ""},
        {"the rows from the tables of the course",
         {"--to", "3", "--precision", "10", "--exact", "0,1", "0,5", "12,5"},
         "",
         0,
         "0,(0022)\n0,(1)\n110,(1)\n",
         ""},
        {"a third", {"--from", "3", "--precision", "4", "--exact", "0,1"}, "", 0, "0,(3)\n", ""},
        {"3,14 is exact", {"--precision", "5", "--exact", "3,14"}, "", 0, "3,14\n", ""},
        {"while the 80-bit answer is not", {"--precision", "5", "3,14"}, "", 0, "3,13999\n", ""},
        {"an integer beyond 64 bits",
         {"--to", "16", "--exact", "18446744073709551616"},
         "",
         0,
         "10000000000000000\n",
         ""},
        {"which the 80-bit conversion refuses",
         {"--to", "16", "18446744073709551616"},
         "",
         1,
         "",
         WrongNumber},
        {"a wrong number is refused exactly as well",
         {"--exact", "1,2,3", "7"},
         "",
         1,
         "7\n",
         WrongNumber},
        {"numbers from standard input",
         {"--to", "2", "--precision", "10", "--exact"},
         "0,1\n0,5\n",
         0,
         "0,0(0011)\n0,1\n",
         ""},
        {"a JSON line",
         {"--to", "2", "--precision", "10", "--json", "0,1"},
         "",
         0,
         "{\"number\":\"0,1\",\"from\":10,\"to\":2,\"precision\":10,\"result\":\"0,0001100110\","
         "\"exact\":\"0,0(0011)\",\"preperiod_length\":1,\"period_length\":4}\n",
         ""},
        {"JSON with the defaults, for an integer",
         {"--json", "12"},
         "",
         0,
         "{\"number\":\"12\",\"from\":10,\"to\":10,\"precision\":0,\"result\":\"12\","
         "\"exact\":\"12\",\"preperiod_length\":0,\"period_length\":0}\n",
         ""},
        // 10^-30: 30 binary digits before the period, and a period of 4 * 5^29 > 2^53.
        {"a period length beyond what JSON numbers hold",
         {"--to", "2", "--precision", "2", "--json", "0,000000000000000000000000000001"},
         "",
         0,
         "{\"number\":\"0,000000000000000000000000000001\",\"from\":10,\"to\":2,\"precision\":2,"
         "\"result\":\"0,00\",\"exact\":\"0,00…\",\"preperiod_length\":30,"
         "\"period_length\":\"745058059692382812500\"}\n",
         ""},
        {"a refused number in JSON, with the text escaped",
         {"--json", "--precision", "007", "1\"2"},
         "",
         1,
         "{\"number\":\"1\\\"2\",\"from\":10,\"to\":10,\"precision\":\"007\","
         "\"error\":\"Вы ввели некорректное число!\",\"status\":1}\n",
         ""},
        {"an integer beyond 64 bits in JSON has no 80-bit result",
         {"--json", "--exact", "18446744073709551616"},
         "",
         0,
         "{\"number\":\"18446744073709551616\",\"from\":10,\"to\":10,\"precision\":0,"
         "\"result\":null,\"exact\":\"18446744073709551616\",\"preperiod_length\":0,"
         "\"period_length\":0}\n",
         ""},
        {"the working after the answer",
         {"--to", "2", "--precision", "4", "--explain", "5"},
         "",
         0,
         "101\n"
         "Точный результат: 101\n"
         "целое число\n"
         "\n"
         "Значение исходного числа\n"
         "  5·10^0 = 5\n"
         "= 5\n"
         "\n"
         "Целая часть: деление на 2\n"
         "  делимое  частное  остаток  цифра\n"
         "  5        2        1        1\n"
         "  2        1        0        0\n"
         "  1        0        1        1\n"
         "  цифры читаются от последней строки к первой: 101\n"
         "\n",
         ""},
    };
    // A mismatch does not end the loop, and the trace set for each case names the one that failed.
    for (const CliCase& c : cases) {
        ExpectCliAnswer(c);
    }
}

// The input is read in base 3, so its twelfth digit after the comma stands for 1/531441. The
// output is too long to spell out, so the test calls RunChild itself and checks the length, the
// start and the end.
TEST(RadixConvertExact, ACutByTheTableWarnsAsThe80BitResultDoes) {
    // 1/3^12: 10 = 1 modulo 9, so the order of 10 modulo 3^12 is 3^10 = 59049, far more digits
    // than the 9998 that fit beside "0,".
    const ChildResult result = RunChild(
        RADIX_CONVERT_PATH, {"--from", "3", "--precision", "20000", "--exact", "0,000000000001"});
    // Running out of room is a warning, not a refusal, so the status stays 0.
    EXPECT_EQ(result.ExitStatus, 0);
    // Sizes count bytes: "0," takes 2, the digits 9998, and the ellipsis 3 in UTF-8 plus the line
    // end, 10004 in all. The same 4 closing bytes are compared below.
    EXPECT_EQ(result.Out.size(), 2u + 9998u + std::string("…\n").size());
    EXPECT_EQ(result.Out.substr(0, 20), "0,000001881676423158"); // 10^20 / 531441
    EXPECT_EQ(result.Out.substr(result.Out.size() - 4), "…\n");
    EXPECT_EQ(result.Err, "radix-convert: warning: fewer digits after the comma than the precision "
                          "asks for: a result holds at most 10000 digits and comma in all\n");
}

} // namespace
