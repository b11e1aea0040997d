#pragma once

#include <string>

namespace radix::engine {

// The texts of the four entry fields of one conversion.
struct ConvertFields {
    std::string Number;     // the number, "0" when empty
    std::string SourceBase; // "10" when empty
    std::string TargetBase; // "10" when empty
    std::string Precision;  // "0" when empty
};

// Which check refused the conversion; the field at fault follows from it.
enum class ConvertFault { None, TargetBase, Precision, Number };

struct ConvertOutcome {
    ConvertFault Fault = ConvertFault::None;
    std::string ResultText;  // set only when Fault is None
    bool CutByTable = false; // fewer fraction digits than the precision: the table of pieces ended
};

// Puts the default into every empty field, in the order precision, number, source base,
// target base. The window shows these texts whatever happens next.
void ApplyDefaults(ConvertFields& fields);

// The whole convert command on texts: defaults, the checks in the order target base, precision,
// number (the first failure wins), the reads with StrToInt, then the engine. EConvertError and
// EZeroDivide propagate to the caller.
ConvertOutcome ConvertFieldTexts(ConvertFields fields);

// The same after the defaults, on texts that already hold them: the window puts the defaults into
// its fields first, where they stay whatever happens next.
ConvertOutcome ConvertDefaultedTexts(const ConvertFields& fields);

// The message for a refused conversion.
const char* FaultMessage(ConvertFault fault);

} // namespace radix::engine
