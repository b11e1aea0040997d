#include "toolkit/qt/SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace radix::toolkit {

bool StartsASessionBus(const char* address, const char* runtimeDirectory) {
    if (address != nullptr && *address != '\0') {
        return false;
    }
    if (runtimeDirectory == nullptr || *runtimeDirectory == '\0') {
        return true;
    }
    // libdbus's own default when no address is given: the socket "bus" in the runtime folder.
    struct stat socket {};
    const std::string path = std::string(runtimeDirectory) + "/bus";
    return stat(path.c_str(), &socket) != 0 || !S_ISSOCK(socket.st_mode);
}

void KeepDBusFromStartingASessionBus() {
    if (StartsASessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                          std::getenv("XDG_RUNTIME_DIR"))) {
        // A transport that libdbus does not know: the connection fails as it is asked for.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

} // namespace radix::toolkit
