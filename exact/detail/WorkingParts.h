#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include "exact/Working.h"
#include "exact/detail/ParsedNumber.h"

#include <optional>
#include <string_view>

namespace radix::exact::detail {

// Each part of the working, from the number read exactly and its exact conversion.
SourceValueTable SourceValueOf(const ParsedNumber& number);
std::optional<DivisionTable> DivisionsOf(const ParsedNumber& number, unsigned target,
                                         const ExactConversion& conversion);
std::optional<MultiplicationTable> MultiplicationsOf(const ParsedNumber& number, unsigned target,
                                                     const ExactConversion& conversion);
// Nothing when there is no fraction or the 80-bit result is not that of these fields.
std::optional<EngineComparison> CompareWithEngine(const ParsedNumber& number, unsigned target,
                                                  std::string_view fractionText,
                                                  const ExactConversion& conversion,
                                                  std::string_view engineResult);

// A digit value as the result writes it: "0"-"9", "A"-"F".
char DigitChar(unsigned value);

} // namespace radix::exact::detail
