// What only a POSIX system can set up around the converter: a folder, a closed descriptor or a
// connection that breaks as standard input, a full disk, a closed pipe, a terminal, and a caller
// that waits for each answer.
#include "tests/cli/ChildProcess.h"
#include "tests/cli/RunningChild.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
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

void ExpectReadFailure(const ChildResult& result, const std::string& answers,
                       const std::string& reason) {
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, answers);
    EXPECT_EQ(result.Err, "radix-convert: standard input could not be read: " + reason + "\n");
}

TEST(RadixConvert, AFolderAsInputIsAFailure) {
    ExpectReadFailure(RunThroughShell("exec \"$0\" \"$@\" </", {"--to", "2"}), "",
                      "Is a directory");
}

TEST(RadixConvert, AClosedInputIsAFailure) {
#ifdef RADIX_CONVERTER_ON_NODE
    GTEST_SKIP() << "Node opens a closed standard stream on /dev/null before the program starts";
#endif
    ExpectReadFailure(RunThroughShell("exec \"$0\" \"$@\" <&-", {"--to", "2"}), "",
                      "Bad file descriptor");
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

// Two ends of a TCP connection on the loopback; the peer's end is the test's.
class LoopbackConnection {
public:
    LoopbackConnection() {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
            getsockname(listener, generic, &size) == 0) {
            local_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (connect(local_, generic, size) == 0) {
                peer_ = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            }
        }
        close(listener);
    }
    ~LoopbackConnection() {
        close(local_);
        close(peer_);
    }
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    bool Connected() const { return peer_ >= 0; }
    int Local() const { return local_; }
    bool PeerSends(const std::string& text) const {
        return send(peer_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
    }
    // Closing with a zero linger time sends a reset instead of an orderly end, so the next read on
    // the local end fails with ECONNRESET.
    void PeerResets() {
        const linger resetAtClose{1, 0};
        setsockopt(peer_, SOL_SOCKET, SO_LINGER, &resetAtClose, sizeof resetAtClose);
        close(std::exchange(peer_, -1));
    }

private:
    int local_ = -1;
    int peer_ = -1;
};

TEST(RadixConvert, AReadThatFailsAfterSomeNumbersKeepsTheirAnswers) {
    LoopbackConnection connection;
    ASSERT_TRUE(connection.Connected());
    // The last line is cut short by the failure: it may not be the whole number, so it gets no
    // answer.
    ASSERT_TRUE(connection.PeerSends("5\n6\n7"));
    RunningChild converter(RADIX_CONVERT_PATH, {"--to", "2"}, RunningChild::Output::Pipe,
                           connection.Local());
    // The reset must find the converter in its next read, after it has taken the lines.
    ASSERT_TRUE(converter.AwaitWaitingForInput());
    connection.PeerResets();
    ExpectReadFailure(converter.Finish(), "101\n110\n", "Connection reset by peer");
}

struct PromptAnswerCase {
    const char* name;
    RunningChild::Output output;
    std::vector<std::string> arguments;
};

TEST(RadixConvert, AnswersEachNumberBeforeTheNextArrives) {
    // A caller that sends a number only after reading the answer to the one before: with block
    // buffering the first answer would not come before the input ends, and the wait would fail.
    const PromptAnswerCase cases[] = {
        {"a terminal", RunningChild::Output::Terminal, {"--to", "2"}},
        {"a terminal with --line-buffered",
         RunningChild::Output::Terminal,
         {"--line-buffered", "--to", "2"}},
        {"a pipe with --line-buffered",
         RunningChild::Output::Pipe,
         {"--line-buffered", "--to", "2"}},
    };
    const std::pair<std::string, std::string> exchanges[] = {
        {"5\n", "101\n"}, {"6\n", "110\n"}, {"7\n", "111\n"}};
    for (const PromptAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningChild converter(RADIX_CONVERT_PATH, c.arguments, c.output);
        for (const auto& [number, answer] : exchanges) {
            converter.Send(number);
            ASSERT_EQ(converter.AwaitOutput(answer.size()), answer) << "after " << number;
        }
        const ChildResult result = converter.Finish();
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, "101\n110\n111\n");
        EXPECT_EQ(result.Err, "");
    }
}

TEST(RadixConvert, APipeWithoutLineBufferingGetsTheAnswersOnlyAtTheEnd) {
    RunningChild converter(RADIX_CONVERT_PATH, {"--to", "2"});
    converter.Send("5\n6\n");
    // Once the converter waits for more input it has done all it will do with these lines.
    ASSERT_TRUE(converter.AwaitWaitingForInput());
    EXPECT_EQ(converter.OutputSoFar(), "");
    const ChildResult result = converter.Finish();
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "101\n110\n");
    EXPECT_EQ(result.Err, "");
}

} // namespace
