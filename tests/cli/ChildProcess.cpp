#include "ChildProcess.h"

#include "RunningChild.h"

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input) {
    return RunningChild(program, arguments).Finish(input);
}
