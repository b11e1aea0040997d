/*
 * Starts a temporary RunningChild and at once finishes it with the input.
 */
#include "tests/cli/ChildProcess.h"

#include "tests/cli/RunningChild.h"

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input) {
    return RunningChild(program, arguments).Finish(input);
}
