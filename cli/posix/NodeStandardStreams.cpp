#include "cli/posix/NodeStandardStreams.h"

#include <emscripten.h>
#include <initializer_list>
#include <unistd.h>

// Node opens /dev/null for reading and writing both; a redirection from or to /dev/null opens it
// one way only. So a standard stream that is /dev/null and takes a byte the other way than its
// own is one Node put there. (Reading or writing one byte on /dev/null changes nothing.)
EM_JS(int, NodeOpenedOnNullDevice, (int descriptor), {
    const fs = require("fs");
    try {
        const stream = fs.fstatSync(descriptor);
        if (!stream.isCharacterDevice() || stream.rdev != fs.statSync("/dev/null").rdev) {
            return 0;
        }
        const oneByte = Buffer.alloc(1);
        if (descriptor == 0) {
            fs.writeSync(descriptor, oneByte);
        } else {
            fs.readSync(descriptor, oneByte, 0, 1, null);
        }
        return 1;
    } catch (error) {
        return 0;
    }
});

namespace radix::cli {

void CloseStandardStreamsNodeOpened() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (NodeOpenedOnNullDevice(descriptor) == 1) {
            close(descriptor);
        }
    }
}

} // namespace radix::cli
