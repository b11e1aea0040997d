#pragma once

#include "tests/cli/ChildProcess.h"

#include <string>
#include <vector>

// Runs program with its arguments given as the rest of a UTF-16 command line, exactly as written
// (starting with a blank), so that a test can pass what no UTF-8 text can hold.
ChildResult RunChildWithCommandLine(const std::string& program, const std::wstring& arguments,
                                    const std::string& input = {});

// Runs program with standard output on the given inheritable handle (a HANDLE, declared here
// without the system's header) instead of a pipe; Out stays empty.
ChildResult RunChildWithOutput(const std::string& program,
                               const std::vector<std::string>& arguments, void* output);
