// What only a POSIX shell can set up around the converter: a folder or a closed descriptor as
// standard input, a full disk, a closed pipe, and a caller that waits for each answer.
#include "ChildProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs the converter from a shell line; "$0" is the converter, "$@" the arguments.
ChildResult RunThroughShell(const std::string& shellLine, const std::vector<std::string>& arguments,
                            const std::string& input = {}) {
    std::vector<std::string> shellArguments{"-c", shellLine, RADIX_CONVERT_PATH};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    return RunChild("/bin/sh", shellArguments, input);
}

TEST(RadixConvert, OutputThatCannotBeWrittenIsAFailure) {
    // /dev/full refuses every write, as a full disk does.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"12"}, {"--help"}, {"--version"}}) {
        SCOPED_TRACE(arguments.front());
        const ChildResult result = RunThroughShell("exec \"$0\" \"$@\" >/dev/full", arguments);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "radix-convert: the output could not be written\n");
    }
}

void ExpectReadFailure(const std::string& shellLine, const std::string& reason) {
    const ChildResult result = RunThroughShell(shellLine, {"--to", "2"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "radix-convert: standard input could not be read: " + reason + "\n");
}

TEST(RadixConvert, AFolderAsInputIsAFailure) {
    ExpectReadFailure("exec \"$0\" \"$@\" </", "Is a directory");
}

TEST(RadixConvert, AClosedInputIsAFailure) {
#ifdef RADIX_CONVERTER_ON_NODE
    GTEST_SKIP() << "Node opens a closed standard stream on /dev/null before the program starts";
#endif
    ExpectReadFailure("exec \"$0\" \"$@\" <&-", "Bad file descriptor");
}

TEST(RadixConvert, AnEndlessInputStopsAtTheFirstFailedWrite) {
    // Without the stop, the converter would read for ever; timeout then ends it with 124.
    const char* const shellLines[] = {
        "yes 12 | timeout 10 \"$0\" \"$@\" >/dev/full; echo $? >&2",
        "trap '' PIPE; yes 12 2>/dev/null | { timeout 10 \"$0\" \"$@\"; echo $? >&2; } | true",
    };
    for (const char* shellLine : shellLines) {
        SCOPED_TRACE(shellLine);
        const ChildResult result = RunThroughShell(shellLine, {"--to", "16"});
        EXPECT_EQ(result.Err, "radix-convert: the output could not be written\n1\n");
    }
}

TEST(RadixConvert, LineBufferedAnswersEachNumberBeforeTheNextArrives) {
    // A caller that sends a number only after reading the answer to the one before: with block
    // buffering into the pipe the first answer would never come, and the read would time out.
    const ChildResult result =
        RunChild("/bin/bash", {"-c",
                               "coproc converter { \"$0\" \"$@\"; }\n"
                               "for number in 5 6 7; do\n"
                               "  echo \"$number\" >&\"${converter[1]}\"\n"
                               "  read -r -t 10 answer <&\"${converter[0]}\" || exit 3\n"
                               "  echo \"$answer\"\n"
                               "done",
                               RADIX_CONVERT_PATH, "--line-buffered", "--to", "2"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "101\n110\n111\n");
}

} // namespace
