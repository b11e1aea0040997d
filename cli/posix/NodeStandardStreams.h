#pragma once

namespace radix::cli {

// Node opens /dev/null in place of a standard stream that was closed when it started, so that a
// lost answer or a missing input would pass unnoticed. Closes each such stream again: reading or
// writing it then fails as it does for every other program.
void CloseStandardStreamsNodeOpened();

} // namespace radix::cli
