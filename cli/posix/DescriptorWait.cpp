#include "cli/posix/DescriptorWait.h"

#include <cerrno>
#include <poll.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Node has no poll for a descriptor it reads and writes synchronously; a short sleep on the main
// thread before the next try stands in for it, so that waiting costs next to no processor time.
EM_JS(void, NodePause, (int milliseconds),
      { Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, milliseconds); });
#endif

namespace radix::cli {

bool AwaitDescriptor(int descriptor, Readiness readiness) {
#ifdef __EMSCRIPTEN__
    (void)descriptor;
    (void)readiness;
    NodePause(5);
    return true;
#else
    const short events = readiness == Readiness::Readable ? POLLIN : POLLOUT;
    pollfd watched{descriptor, events, 0};
    for (;;) {
        // Readiness includes the end of the input and a closed reader: the next read or write
        // then reports them.
        if (poll(&watched, 1, -1) >= 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
#endif
}

} // namespace radix::cli
