#pragma once

#include "engine/ConvertPipeline.h"

#include <string>

namespace radix::cli {

// What each answer holds beside, or instead of, the 80-bit result.
struct AnswerForms {
    bool Exact = false;   // the exact result instead of the 80-bit one
    bool Explain = false; // the working after each answer
    bool Json = false;    // one JSON object a line
    bool Any() const { return Exact || Explain || Json; }
};

struct Answer {
    std::string Output;  // for standard output, without the last line end
    std::string Refusal; // for standard error; empty when there is none
    bool Refused = false;
    bool CutByTable = false; // fewer digits than the precision asks for: the table ended
};

// One number's answer in the given forms. The 80-bit conversion decides whether a number is
// refused, except with Exact: the exact conversion has no 64-bit limit.
Answer AnswerNumber(const engine::ConvertFields& fields, const AnswerForms& forms);

} // namespace radix::cli
