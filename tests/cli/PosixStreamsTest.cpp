// What only a POSIX system can set up around the converter: a folder, a closed descriptor or a
// connection that breaks as standard input, a full disk, a closed pipe or descriptor as standard
// output, streams that do not block, a terminal, and a caller that waits for each answer.
#include "tests/cli/ChildProcess.h"
#include "tests/cli/ManyNumbers.h"
#include "tests/cli/RunningChild.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/mman.h>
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

TEST(RadixConvert, OutputThatCannotBeWrittenIsAFailureWithItsReason) {
    // /dev/full refuses every write, as a full disk does.
    const struct {
        const char* Redirection;
        const char* Reason;
    } outputs[] = {
        {">/dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},
    };
    for (const auto& output : outputs) {
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{"12"}, {"--help"}, {"--version"}}) {
            SCOPED_TRACE(std::string(output.Redirection) + " " + arguments.front());
            const ChildResult result =
                RunThroughShell(std::string("exec \"$0\" \"$@\" ") + output.Redirection, arguments);
            EXPECT_EQ(result.ExitStatus, 1);
            EXPECT_EQ(result.Err, std::string("radix-convert: the output could not be written: ") +
                                      output.Reason + "\n");
        }
    }
}

TEST(RadixConvert, DevNullIsNoClosedStream) {
    // Nothing to read and answers thrown away are what the caller asked for.
    const struct {
        const char* Redirection;
        std::vector<std::string> Arguments;
        const char* Err;
    } cases[] = {
        {"</dev/null", {"--to", "2"}, ""},
        {">/dev/null", {"12"}, ""},
        {"</dev/null >/dev/null 2>/dev/null; echo $? >&2", {"--to", "2"}, "0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Redirection);
        const ChildResult result =
            RunThroughShell(std::string("\"$0\" \"$@\" ") + c.Redirection, c.Arguments);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.Err);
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
    ExpectReadFailure(RunThroughShell("exec \"$0\" \"$@\" <&-", {"--to", "2"}), "",
                      "Bad file descriptor");
}

TEST(RadixConvert, AnEndlessInputStopsAtTheFirstFailedWrite) {
    // Without the stop, the converter would read for ever; timeout then ends it with 124.
    const std::pair<const char*, const char*> shellLines[] = {
        {"yes 12 | timeout 10 \"$0\" \"$@\" >/dev/full; echo $? >&2", "No space left on device"},
        {"trap '' PIPE; yes 12 2>/dev/null | { timeout 10 \"$0\" \"$@\"; echo $? >&2; } | true",
         "Broken pipe"},
    };
    for (const auto& [shellLine, reason] : shellLines) {
        SCOPED_TRACE(shellLine);
        const ChildResult result = RunThroughShell(shellLine, {"--to", "16"});
        EXPECT_EQ(result.Err, std::string("radix-convert: the output could not be written: ") +
                                  reason + "\n1\n");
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
    const char* Name;
    RunningChild::Output Output;
    std::vector<std::string> Arguments;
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
        SCOPED_TRACE(c.Name);
        RunningChild converter(RADIX_CONVERT_PATH, c.Arguments, c.Output);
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

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }
    void Close() { close(std::exchange(descriptor_, -1)); }

private:
    int descriptor_;
};

bool WriteWhole(int descriptor, const std::string& text) {
    return write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

TEST(RadixConvert, AnInputThatDoesNotBlockIsWaitedFor) {
    // A parent may leave O_NONBLOCK on the pipe: then a read with nothing there yet fails at once
    // (EAGAIN), and the converter must wait for the input rather than give up.
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    Descriptor readEnd(ends[0]), writeEnd(ends[1]);
    ASSERT_EQ(fcntl(readEnd.Get(), F_SETFL, O_NONBLOCK), 0);
    RunningChild converter(RADIX_CONVERT_PATH, {"--line-buffered", "--to", "2"},
                           RunningChild::Output::Pipe, readEnd.Get());
    const std::pair<std::string, std::string> exchanges[] = {{"5\n", "101\n"}, {"6\n", "110\n"}};
    for (const auto& [number, answer] : exchanges) {
        ASSERT_TRUE(WriteWhole(writeEnd.Get(), number));
        ASSERT_EQ(converter.AwaitOutput(answer.size()), answer) << "after " << number;
        // The converter finds the pipe empty before the next number comes.
        ASSERT_TRUE(converter.AwaitWaitingForInput()) << "after " << number;
    }
    writeEnd.Close();
    const ChildResult result = converter.Finish();
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
}

TEST(RadixConvert, AnOutputThatDoesNotBlockGetsEveryAnswer) {
    // Far more answers than the pipe holds, the input a file that is all there at once: once the
    // pipe is full a write fails at once (EAGAIN), and the converter must wait for room.
    const ManyNumbers numbers(30000);
    Descriptor file(memfd_create("numbers", MFD_CLOEXEC));
    ASSERT_TRUE(WriteWhole(file.Get(), numbers.Input));
    ASSERT_EQ(lseek(file.Get(), 0, SEEK_SET), 0);
    RunningChild converter(RADIX_CONVERT_PATH, numbers.Arguments,
                           RunningChild::Output::NonBlockingPipe, file.Get());
    ASSERT_TRUE(converter.AwaitFullOutputPipe());
    const ChildResult result = converter.Finish();
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out.size(), numbers.Answers.size());
    EXPECT_TRUE(result.Out == numbers.Answers);
    EXPECT_EQ(result.Err, "");
}

TEST(RadixConvert, ALineOfAnyLengthTakesAFixedAmountOfMemory) {
    // 200 MB in one line, made by the shell as the converter reads it: a whole line held at once
    // would take at least that much. The answers are known by hand: the leading zeros add
    // nothing; the weight of a fraction digit underflows to zero after some 5,000 places, so the
    // sum is within 1e-18 of 1/3; a second separator anywhere refuses the number.
    const char* const zeros = "head -c 200000000 /dev/zero | tr '\\0' 0";
    const char* const threes = "head -c 200000000 /dev/zero | tr '\\0' 3";
    const struct {
        const char* Name;
        std::string Input;
        std::vector<std::string> Arguments;
        int ExitStatus;
        std::string Out;
        std::string Err;
    } cases[] = {
        {"leading zeros", std::string(zeros) + "; echo FF", {"--from", "16"}, 0, "255\n", ""},
        {"a fraction",
         std::string("printf 0,; ") + threes + "; echo",
         {"--precision", "5"},
         0,
         "0,33333\n",
         ""},
        {"a second separator at its end",
         std::string("printf 0,; ") + threes + "; echo ,",
         {},
         1,
         "",
         "radix-convert: Вы ввели некорректное число!\n"},
    };
    constexpr long LineKilobytes = 200000000 / 1024;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const ChildResult result =
            RunThroughShell("{ " + c.Input + "; } | exec \"$0\" \"$@\"", c.Arguments);
        EXPECT_EQ(result.ExitStatus, c.ExitStatus);
        EXPECT_EQ(result.Out, c.Out);
        EXPECT_EQ(result.Err, c.Err);
        EXPECT_GT(result.PeakKilobytes, 0);
        EXPECT_LT(result.PeakKilobytes, LineKilobytes / 2);
    }
}

TEST(RadixConvert, ALineEndCanArriveInTheNextRead) {
    // Each piece is sent only once the converter waits for more, so it reads them one by one: a
    // CR is part of the line end only when an LF follows it, whichever read brings the LF.
    const struct {
        const char* Name;
        std::vector<std::string> Pieces;
        std::string Out;
        std::string Err;
    } cases[] = {
        {"CR, then LF", {"5\r", "\n6\n"}, "101\n110\n", ""},
        {"CR, then a digit",
         {"5\r", "1\n6\n"},
         "110\n",
         "radix-convert: Вы ввели некорректное число!\n"},
        {"a number in three reads", {"1", "0", "1\n"}, "1100101\n", ""},
        {"a separator between reads", {"0", ",", "5\n"}, "0,1\n", ""},
        {"a final CR at the end of the input", {"5", "\r"}, "101\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RunningChild converter(RADIX_CONVERT_PATH, {"--to", "2", "--precision", "3"});
        for (const std::string& piece : c.Pieces) {
            converter.Send(piece);
            ASSERT_TRUE(converter.AwaitWaitingForInput()) << "after " << piece;
        }
        const ChildResult result = converter.Finish();
        EXPECT_EQ(result.Out, c.Out);
        EXPECT_EQ(result.Err, c.Err);
    }
}

} // namespace
