#include "cli/StandardStreams.h"

#include "cli/posix/DescriptorWait.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Under Node the C library takes every standard stream for a terminal; Node's own check sees
// the real descriptor, so a pipe or a file still gets large writes.
EM_JS(int, NodeDescriptorIsTerminal, (int descriptor),
      { return require("tty").isatty(descriptor) ? 1 : 0; });
#endif

namespace radix::cli {

namespace {

int Descriptor(OutputStream stream) {
    return stream == OutputStream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

// True when the failed call may simply be made again: interrupted by a signal, or refused by a
// descriptor that does not block until it is ready.
bool TryAgain(int descriptor, Readiness readiness) {
    if (errno == EINTR) {
        return true;
    }
    return (errno == EAGAIN || errno == EWOULDBLOCK) && AwaitDescriptor(descriptor, readiness);
}

} // namespace

bool IsTerminal(OutputStream stream) {
#ifdef __EMSCRIPTEN__
    return NodeDescriptorIsTerminal(Descriptor(stream)) == 1;
#else
    return isatty(Descriptor(stream)) == 1;
#endif
}

std::string WriteAll(OutputStream stream, std::string_view text) {
    const int descriptor = Descriptor(stream);
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            return "no byte was written";
        } else if (!TryAgain(descriptor, Readiness::Writable)) {
            return std::strerror(errno);
        }
    }
    return {};
}

InputChunk ReadInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got >= 0) {
            return {static_cast<std::size_t>(got), {}};
        }
        if (!TryAgain(STDIN_FILENO, Readiness::Readable)) {
            return {0, std::strerror(errno)};
        }
    }
}

} // namespace radix::cli
