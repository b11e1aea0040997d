/*
 * Hands the arguments to the converter; under Emscripten, the streams that Node opened are closed
 * before that.
 */
#include "cli/RadixConvert.h"

#ifdef __EMSCRIPTEN__
#include "cli/posix/NodeStandardStreams.h"
#endif

#include <string>
#include <vector>

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    radix::cli::CloseStandardStreamsNodeOpened();
#endif
    return radix::cli::RunRadixConvert(std::vector<std::string>(argv + 1, argv + argc));
}
