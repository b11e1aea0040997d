// The arguments come as the system keeps them, in UTF-16: the ANSI code page would change
// characters behind the program's back (a full-width digit into an ASCII one, a Cyrillic letter
// into '?').
#include "cli/RadixConvert.h"
#include "cli/StandardStreams.h"
#include "cli/windows/Utf8Text.h"

#include <optional>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::optional<std::string> argument = radix::cli::Utf8FromUtf16(argv[i]);
        if (!argument) {
            radix::cli::WriteAll(radix::cli::OutputStream::Error,
                                 "radix-convert: argument " + std::to_string(i) +
                                     " is not valid Unicode text\n");
            return 2;
        }
        arguments.push_back(std::move(*argument));
    }
    return radix::cli::RunRadixConvert(arguments);
}
