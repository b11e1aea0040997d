#pragma once

namespace radix::cli {

enum class Readiness { Readable, Writable };

// Waits until a descriptor that does not block (its parent set O_NONBLOCK, as some shells and
// event loops leave it) can be read or written again. False when it cannot be waited for; errno
// then says why.
bool AwaitDescriptor(int descriptor, Readiness readiness);

} // namespace radix::cli
