#pragma once

#include "toolkit/shared/ToolkitOnly.h"

namespace radix::toolkit {

// Qt's accessibility bridge looks for the screen reader's bus through the session bus as the
// window is built. Given no session bus, libdbus starts one through dbus-launch, for this
// program alone, so that no screen reader is on it; where that fails (a home folder that cannot
// be written) it fails after seconds, and the window waits that long to appear.

// Whether libdbus would start a session bus: the environment names none (an empty address counts
// as none) and the user's runtime folder holds no bus socket.
bool StartsASessionBus(const char* address, const char* runtimeDirectory);

// Where libdbus would start a session bus, gives it an address that fails at once instead; the
// bridge then gives up without delay. Must run before the first widget is made.
void KeepDBusFromStartingASessionBus();

} // namespace radix::toolkit
