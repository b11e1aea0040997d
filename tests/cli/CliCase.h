#pragma once

#include "tests/cli/ChildProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// One run of the converter under test and everything it must give back.
struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int exitStatus;
    std::string out;
    std::string err;
};

inline void ExpectCliAnswer(const CliCase& c) {
    SCOPED_TRACE(c.name);
    const ChildResult result = RunChild(RADIX_CONVERT_PATH, c.arguments, c.input);
    EXPECT_EQ(result.ExitStatus, c.exitStatus);
    EXPECT_EQ(result.Out, c.out);
    EXPECT_EQ(result.Err, c.err);
}
