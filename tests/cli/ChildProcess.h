#pragma once

#include <string>
#include <vector>

struct ChildResult {
    int ExitStatus = -1; // -1 when the child did not exit normally
    std::string Out;
    std::string Err;
    // The largest resident memory of the child or a process it waited for, in KiB, where the
    // system tells it (POSIX); 0 elsewhere.
    long PeakKilobytes = 0;
};

// Runs program with the arguments, feeds it input on standard input and collects both outputs.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input = {});
