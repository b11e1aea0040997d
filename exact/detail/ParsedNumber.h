#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include "exact/ExactConversion.h"
#include "exact/detail/BigDigits.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace radix::exact::detail {

// A number text read exactly: Integer + Numerator / Base^FractionDigits.size().
struct ParsedNumber {
    unsigned Base = 10;
    BigInt Integer;
    BigInt Numerator;
    std::string FractionDigits; // the typed fraction without its trailing zeros
    BigInt Denominator = 1;     // Base^FractionDigits.size()
};

// The fields of one conversion read for the exact path, after the checks of the convert command.
struct ExactRequest {
    engine::ConvertFault Fault = engine::ConvertFault::None;
    ParsedNumber Number; // the rest is set only when Fault is None
    unsigned Target = 10;
    std::size_t Precision = 0;
};

ExactRequest ReadRequest(const engine::ConvertFields& defaultedFields);

// The parts before and after the separator, digits only (checked before).
ParsedNumber ParseNumber(std::string_view integerText, std::string_view fractionText,
                         unsigned base);

// The number in base target with at most precision fraction digits, and never more than the
// 80-bit result's table has room for beside the integer digits.
ExactConversion ConvertParsed(const ParsedNumber& number, unsigned target, std::size_t precision);

} // namespace radix::exact::detail
