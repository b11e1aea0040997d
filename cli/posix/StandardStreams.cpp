#include "StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

int Descriptor(OutputStream stream) {
    return stream == OutputStream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

} // namespace

bool IsTerminal(OutputStream stream) {
    return isatty(Descriptor(stream)) == 1;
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
