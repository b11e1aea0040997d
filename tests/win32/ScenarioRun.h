#pragma once

// One scenario on a started program: its steps in order, stopped at the first fatal failure; then
// no box may be left open, and the program closes with exit code 0.

#include "tests/win32/RadixProcess.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// `replay(index)` runs the step at `index`; `where(index)` names it in the failure messages.
inline void RunScenarioOnProgram(RadixProcess& radix, std::size_t count,
                                 const std::function<void(std::size_t)>& replay,
                                 const std::function<std::string(std::size_t)>& where) {
    for (std::size_t index = 0; index < count; ++index) {
        SCOPED_TRACE(where(index));
        try {
            replay(index);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    EXPECT_FALSE(radix.OpenBox().has_value()) << "a box is still open";
    EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
}
