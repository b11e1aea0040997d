#pragma once

#include "tests/cli/ChildProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// One run of the converter under test and everything it must give back.
struct CliCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Input;
    int ExitStatus;
    std::string Out;
    std::string Err;
};

inline void ExpectCliAnswer(const CliCase& c) {
    SCOPED_TRACE(c.Name);
    const ChildResult result = RunChild(RADIX_CONVERT_PATH, c.Arguments, c.Input);
    EXPECT_EQ(result.ExitStatus, c.ExitStatus);
    EXPECT_EQ(result.Out, c.Out);
    EXPECT_EQ(result.Err, c.Err);
}
