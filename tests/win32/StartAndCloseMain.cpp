// Starts the radix.exe at the given path (an installed copy), waits until its start-up is over,
// closes its window as the close box does and checks that the program exits with 0.
// Usage: windows_program_start_close PROGRAM.exe

#include "tests/win32/RadixProcess.h"

#include <iostream>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::cerr << "usage: windows_program_start_close PROGRAM.exe\n";
        return 2;
    }
    try {
        RadixProcess radix(argv[1]);
        if (!Eventually([&] { return radix.FocusedControl() == "Edit2"; })) {
            std::cerr << "the start-up did not end with the focus in Edit2\n";
            return 1;
        }
        const std::optional<DWORD> code = radix.Close();
        if (code != std::optional<DWORD>(0)) {
            std::cerr << "the program did not exit with 0: "
                      << (code ? std::to_string(*code) : std::string("still running")) << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << "started, closed, exit code 0\n";
    return 0;
}
