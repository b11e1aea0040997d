#pragma once

#include "tests/cli/ChildProcess.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// A child that runs while the test talks to it: its standard input a pipe that the test writes a
// piece at a time (or a descriptor the test gives), its standard output a pipe or a terminal that
// the test reads as the answers come, its standard error collected.
class RunningChild {
public:
    // NonBlockingPipe: a pipe whose end in the child does not block (O_NONBLOCK), as some
    // parents leave it.
    enum class Output { Pipe, NonBlockingPipe, Terminal };

    // With input < 0 standard input is a pipe that Send writes; otherwise it is that descriptor.
    RunningChild(const std::string& program, const std::vector<std::string>& arguments,
                 Output output = Output::Pipe, int input = -1);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    void Send(std::string_view text);
    // Waits until `size` more bytes of standard output have arrived, the output ends or a generous
    // time has passed; returns the bytes that arrived.
    std::string AwaitOutput(std::size_t size);
    // Waits until the child has taken all its pending input and sleeps waiting for more; false
    // when that cannot be seen (no process information), the child has exited instead, or it does
    // not happen within a generous time.
    bool AwaitWaitingForInput();
    // Reads none of the output until the child has filled the pipe with it and then sleeps or
    // exits; false when that does not happen within a generous time.
    bool AwaitFullOutputPipe();
    // The standard output that has arrived so far, without waiting.
    std::string OutputSoFar();
    // Sends the input, ends it, and collects everything until the child exits.
    ChildResult Finish(const std::string& input = {});

private:
    // The state letter of the child's status in /proc (S asleep, Z exited), 0 when unknown.
    char State() const;
    // Reads what the ready outputs hold; with a feed, also writes more of it. False once every
    // output has ended.
    bool Exchange(int timeoutMilliseconds, std::string_view feed = {}, std::size_t* fed = nullptr);

    pid_t pid_ = -1;
    int input_ = -1;   // the pipe that Send writes, when the test gave no descriptor
    int watched_ = -1; // the child's standard input as seen from here
    int output_ = -1;
    int error_ = -1;
    std::string out_;
    std::size_t outTaken_ = 0;
    std::string err_;
};
