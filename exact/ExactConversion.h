#pragma once

#include "engine/ConvertPipeline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radix::exact {

// One prime factor of a period length, with its exponent.
struct PrimePower {
    std::uint32_t Prime = 0;
    std::uint64_t Exponent = 0;
};

// A number converted without rounding: the number text in base b is an integer plus N / b^k, and
// every digit below comes from exact integer arithmetic, with no limit on the integer part.
struct ExactConversion {
    std::string IntegerDigits;         // in the target base, most significant first; "0" for zero
    std::string FractionDigits;        // the first fraction digits, at most DigitLimit of them
    std::size_t DigitLimit = 0;        // as many fraction digits as the 80-bit result has room for
    bool Ends = true;                  // the fraction ends (or is zero): no period
    std::uint64_t PreperiodLength = 0; // for an ending fraction, its number of digits
    // The period length as a product of prime powers (an empty product is 1); empty when Ends.
    std::vector<PrimePower> PeriodFactors;
};

struct ExactOutcome {
    // The checks of the convert command; a value beyond 2^63 - 1 is no fault here.
    engine::ConvertFault Fault = engine::ConvertFault::None;
    ExactConversion Conversion; // set only when Fault is None
};

// The exact conversion of fields that already hold their defaults (engine::ApplyDefaults), after
// the same checks as the 80-bit conversion. EConvertError from reading a field propagates, as
// there.
ExactOutcome ConvertExactly(const engine::ConvertFields& defaultedFields);

// The result as school books write it: "0,0(0011)", "0,(3)", "1100,1"; the period in
// parentheses when the pre-period and one period fit in the digit limit, else the first digits
// and "…" ("0,000…"), as also for an ending fraction longer than the limit.
std::string ExactText(const ExactConversion& conversion);

// The period length: 0 for an ending fraction; nothing when it passes 2^64 - 1.
std::optional<std::uint64_t> SmallPeriodLength(const ExactConversion& conversion);
// Its decimal text, however long (a million-digit fraction may have a period of that many
// decimal digits); the cost grows with that length.
std::string PeriodLengthText(const ExactConversion& conversion);
// How many decimal digits that text has, without writing it.
std::size_t PeriodLengthDigitCount(const ExactConversion& conversion);

// One short line in Russian: «конечная дробь, 4 знака после запятой»,
// «периодическая дробь: предпериод 1 знак, период 4 знака», «целое число».
std::string Verdict(const ExactConversion& conversion);

} // namespace radix::exact
