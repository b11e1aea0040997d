#pragma once

#include "runtime/Extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace radix::engine {

struct NumberParts {
    std::string IntegerText;  // the characters before the first separator
    std::string FractionText; // the characters after it
};

NumberParts SplitNumberText(std::string_view numberText);

// '0'-'9', 'A'-'F' and 'a'-'f' give 0 to 15; any other character gives -1.
int DigitValue(char c);

// The exact value of the integer digits. With a source base of 2 or more a value beyond
// 2^63 - 1 gives nothing (leading zeros never do); with a smaller base the place weights wrap
// modulo 2^64.
std::optional<std::int64_t> IntegerPartValue(std::string_view integerText, std::int32_t sourceBase);

// The fraction digits summed in extended precision, each weight the previous one divided by the
// source base. Divides 1 by the source base even for an empty text, so base 0 throws EZeroDivide.
runtime::Extended FractionPartValue(std::string_view fractionText, std::int32_t sourceBase);

// A long run of the largest digit can round the fraction up to 1 or more. With a source base of
// 2 or more its whole part moves into the integer part. False when that carry passes 2^63 - 1.
bool CarryWholeFraction(std::int64_t& integerValue, runtime::Extended& fractionValue,
                        std::int32_t sourceBase);

} // namespace radix::engine
