#pragma once

#include "cli/ExactAnswer.h"
#include "engine/ConvertPipeline.h"

#include <optional>
#include <string>
#include <vector>

namespace radix::cli {

// What the command line asks for.
struct ConvertRequest {
    engine::ConvertFields Fields;     // the base and precision texts; Number stays empty
    std::vector<std::string> Numbers; // empty: read the numbers from standard input
    AnswerForms Forms;                // --exact, --explain, --json
};

struct ParsedCommandLine {
    enum class Action { Convert, Help, Version, UsageError } What = Action::Convert;
    ConvertRequest Request;
    bool LineBuffered = false; // each result written at once, also when not to a terminal
    std::string Problem;       // for UsageError
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const UsageLine;

} // namespace radix::cli
