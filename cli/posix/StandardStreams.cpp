#include "cli/StandardStreams.h"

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

} // namespace

bool IsTerminal(OutputStream stream) {
#ifdef __EMSCRIPTEN__
    return NodeDescriptorIsTerminal(Descriptor(stream)) == 1;
#else
    return isatty(Descriptor(stream)) == 1;
#endif
}

bool WriteAll(OutputStream stream, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(Descriptor(stream), text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

InputChunk ReadInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got >= 0) {
            return {static_cast<std::size_t>(got), {}};
        }
        if (errno != EINTR) {
            return {0, std::strerror(errno)};
        }
    }
}

} // namespace radix::cli
