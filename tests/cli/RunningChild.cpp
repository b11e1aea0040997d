#include "tests/cli/RunningChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Long enough for a loaded machine or a slow start (a sanitizer, Node); a working child answers
// far sooner, a faulty one is then reported instead of hanging the run.
constexpr auto GenerousWait = std::chrono::seconds(30);

void CloseDescriptor(int& descriptor) {
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

// A pair of connected descriptors that close themselves unless taken: a pipe or a terminal.
struct Ends {
    int Read = -1;
    int Write = -1;
    ~Ends() {
        CloseDescriptor(Read);
        CloseDescriptor(Write);
    }
    static int Take(int& descriptor) { return std::exchange(descriptor, -1); }
};

// Close-on-exec, so the child holds no end but the ones it is given.
void OpenPipe(Ends& ends) {
    int both[2];
    if (pipe2(both, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    ends.Read = both[0];
    ends.Write = both[1];
}

// A terminal whose program side (write) passes bytes unchanged: no CR added before LF.
void OpenTerminal(Ends& ends) {
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&ends.Read, &ends.Write, nullptr, &raw, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    fcntl(ends.Read, F_SETFD, FD_CLOEXEC);
    fcntl(ends.Write, F_SETFD, FD_CLOEXEC);
}

} // namespace

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments,
                           Output output, int input) {
    Ends in, out, err;
    if (input < 0) {
        OpenPipe(in);
    }
    if (output == Output::Terminal) {
        OpenTerminal(out);
    } else {
        OpenPipe(out);
    }
    if (output == Output::NonBlockingPipe) {
        fcntl(out.Write, F_SETFL, fcntl(out.Write, F_GETFL) | O_NONBLOCK);
    }
    OpenPipe(err);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input < 0 ? in.Read : input, 0);
    posix_spawn_file_actions_adddup2(&actions, out.Write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.Write, 2);

    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(argvText.size() + 1);
    for (std::string& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // The child starts with SIGPIPE at its default, as from a shell, even though this process
    // ignores it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaulted;
    sigemptyset(&defaulted);
    sigaddset(&defaulted, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaulted);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    // A write into an input the child has closed must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    input_ = Ends::Take(in.Write);
    watched_ = input < 0 ? input_ : input;
    output_ = Ends::Take(out.Read);
    error_ = Ends::Take(err.Read);
}

RunningChild::~RunningChild() {
    CloseDescriptor(input_);
    CloseDescriptor(output_);
    CloseDescriptor(error_);
    if (pid_ > 0) {
        // Only after a failed check: the child may still wait for input or output.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void RunningChild::Send(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(input_, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw std::runtime_error("cannot write the child's input");
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool RunningChild::Exchange(int timeoutMilliseconds, std::string_view feed, std::size_t* fed) {
    if (fed != nullptr && *fed == feed.size()) {
        CloseDescriptor(input_);
    }
    if (output_ < 0 && error_ < 0) {
        return false;
    }
    pollfd fds[3] = {{output_, POLLIN, 0}, {error_, POLLIN, 0}, {-1, POLLOUT, 0}};
    if (fed != nullptr) {
        fds[2].fd = input_;
    }
    if (poll(fds, 3, timeoutMilliseconds) < 0) {
        return true;
    }
    if (fds[2].revents != 0) {
        const ssize_t n = write(input_, feed.data() + *fed, feed.size() - *fed);
        if (n <= 0) {
            CloseDescriptor(input_);
        } else {
            *fed += static_cast<std::size_t>(n);
        }
    }
    int* const descriptors[2] = {&output_, &error_};
    std::string* const texts[2] = {&out_, &err_};
    for (int which = 0; which < 2; ++which) {
        if (fds[which].revents == 0) {
            continue;
        }
        char buffer[4096];
        // A terminal whose program side has closed reports EIO, a pipe the end of its data.
        const ssize_t n = read(*descriptors[which], buffer, sizeof buffer);
        if (n <= 0) {
            CloseDescriptor(*descriptors[which]);
        } else {
            texts[which]->append(buffer, static_cast<std::size_t>(n));
        }
    }
    return true;
}

std::string RunningChild::AwaitOutput(std::size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + GenerousWait;
    while (out_.size() - outTaken_ < size && output_ >= 0 &&
           std::chrono::steady_clock::now() < deadline) {
        Exchange(100);
    }
    return OutputSoFar();
}

char RunningChild::State() const {
    // The third field of the process's status line, after its name in parentheses.
    std::ifstream status("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    if (!std::getline(status, line)) {
        return 0;
    }
    const std::size_t afterName = line.rfind(')');
    return afterName != std::string::npos && afterName + 2 < line.size() ? line[afterName + 2]
                                                                         : '\0';
}

bool RunningChild::AwaitWaitingForInput() {
    const auto deadline = std::chrono::steady_clock::now() + GenerousWait;
    bool taken = false;
    while (std::chrono::steady_clock::now() < deadline) {
        int unread = 0;
        if (!taken) {
            taken = ioctl(watched_, FIONREAD, &unread) == 0 && unread == 0;
        } else {
            // Having taken all the input, a converter sleeps only in the read that waits for
            // more; one that has exited waits for nothing.
            const char state = State();
            if (state == 'S') {
                return true;
            }
            if (state == 0 || state == 'Z') {
                return false;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool RunningChild::AwaitFullOutputPipe() {
    const int capacity = fcntl(output_, F_GETPIPE_SZ);
    const auto deadline = std::chrono::steady_clock::now() + GenerousWait;
    bool full = false;
    while (capacity > 0 && std::chrono::steady_clock::now() < deadline) {
        int unread = 0;
        if (!full) {
            full = ioctl(output_, FIONREAD, &unread) == 0 && unread >= capacity;
        } else {
            // Once the pipe is full the child's next write finds no room: it waits (asleep) or
            // gives up (exits).
            const char state = State();
            if (state == 'S' || state == 'Z') {
                return true;
            }
            if (state == 0) {
                return false;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::string RunningChild::OutputSoFar() {
    std::size_t before = 0;
    do {
        before = out_.size();
        Exchange(0);
    } while (output_ >= 0 && out_.size() != before);
    std::string arrived = out_.substr(outTaken_);
    outTaken_ = out_.size();
    return arrived;
}

ChildResult RunningChild::Finish(const std::string& input) {
    // Feed and drain at once, so that a child writing much output cannot block on a full pipe.
    std::size_t fed = 0;
    while (Exchange(-1, input, &fed)) {
    }
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(out_), std::move(err_),
            usage.ru_maxrss};
}
