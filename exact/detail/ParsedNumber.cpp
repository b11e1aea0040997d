/*
 * Reads a request into exact integers and converts it, cutting digits off rather than rounding
 * them. ReadRequest checks the texts and has ParseNumber store the value as Integer + Numerator /
 * Denominator. ConvertParsed then finds the pre-period and period from the denominator's prime
 * factors before it computes any fraction digit, because DigitsToWrite needs both lengths to
 * choose how many digits to make.
 */
#include "exact/detail/ParsedNumber.h"

#include "engine/NumberChecks.h"
#include "engine/SourceValue.h"
#include "engine/TargetDigits.h"
#include "exact/detail/PrimePowers.h"
#include "runtime/IntegerText.h"

#include <algorithm>
#include <optional>

namespace radix::exact::detail {

namespace {

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    // A fraction of zeros alone becomes empty and is treated from here on as no fraction; 0,500
    // shrinks to 5 over 10 instead of 500 over 1000.
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

// How many fraction digits to write: the whole pre-period and one period, or the whole ending
// fraction, when they fit in the limit; else the limit.
std::size_t DigitsToWrite(const ExactConversion& conversion) {
    if (conversion.Ends) {
        return std::min<std::uint64_t>(conversion.PreperiodLength, conversion.DigitLimit);
    }
    const std::optional<std::uint64_t> period = SmallPeriodLength(conversion);
    // Checking the period first keeps the subtraction from wrapping, and the sum is formed only
    // once it is known to fit. Pre-period 1 and period 6 under a limit of 10 give 7 digits.
    if (period && *period <= conversion.DigitLimit &&
        conversion.PreperiodLength <= conversion.DigitLimit - *period) {
        return static_cast<std::size_t>(conversion.PreperiodLength + *period);
    }
    return conversion.DigitLimit;
}

} // namespace

ParsedNumber ParseNumber(std::string_view integerText, std::string_view fractionText,
                         unsigned base) {
    ParsedNumber number;
    number.Base = base;
    number.Integer = ReadDigits(WithoutLeadingZeros(integerText), base);
    number.FractionDigits = std::string(WithoutTrailingZeros(fractionText));
    number.Numerator = ReadDigits(number.FractionDigits, base);
    number.Denominator = pow(BigInt(base), static_cast<unsigned>(number.FractionDigits.size()));
    return number;
}

ExactRequest ReadRequest(const engine::ConvertFields& fields) {
    ExactRequest request;
    // The first failed check names the fault, and the texts are turned into numbers only after all
    // three have passed.
    if (!engine::CheckTargetBase(fields.TargetBase)) {
        request.Fault = engine::ConvertFault::TargetBase;
    } else if (!engine::CheckPrecision(fields.Precision)) {
        request.Fault = engine::ConvertFault::Precision;
    } else if (!engine::CheckNumberText(fields.Number, fields.SourceBase)) {
        request.Fault = engine::ConvertFault::Number;
    }
    if (request.Fault != engine::ConvertFault::None) {
        return request;
    }
    const std::int32_t sourceBase = runtime::StrToInt(fields.SourceBase);
    request.Target = static_cast<unsigned>(runtime::StrToInt(fields.TargetBase));
    request.Precision = static_cast<std::size_t>(runtime::StrToInt(fields.Precision));
    // Outside 2 to 16 the digits have no exact value (the window may still hold such a base when
    // it was changed after the number): no exact conversion, as for a wrong number.
    if (sourceBase < 2 || sourceBase > 16) {
        request.Fault = engine::ConvertFault::Number;
        return request;
    }
    const engine::NumberParts parts = engine::SplitNumberText(fields.Number);
    request.Number =
        ParseNumber(parts.IntegerText, parts.FractionText, static_cast<unsigned>(sourceBase));
    return request;
}

ExactConversion ConvertParsed(const ParsedNumber& number, unsigned target, std::size_t precision) {
    ExactConversion conversion;
    conversion.IntegerDigits = WriteDigits(number.Integer, target);
    // The 80-bit result keeps its cells for the integer digits and the comma.
    const std::size_t room = engine::DigitCells::LastIndex;
    const std::size_t used = conversion.IntegerDigits.size() + 1;
    conversion.DigitLimit = std::min(precision, room > used ? room - used : 0);
    if (number.FractionDigits.empty()) {
        return conversion;
    }

    // A prime shared with the target disappears after a finite number of digits; any other makes
    // the fraction repeat. 1/12 in base 10: 2^2 gives a pre-period of 2, and 3 gives a period of
    // 1, as in 0,08333.
    const Exponents denominator = ReducedDenominator(number.FractionDigits, number.Base);
    const Exponents targetExponents = BaseExponents(target);
    std::vector<std::vector<PrimePower>> orders;
    for (std::size_t i = 0; i < BasePrimes.size(); ++i) {
        if (denominator[i] == 0) {
            continue;
        }
        if (targetExponents[i] != 0) {
            // Each digit takes the target's power of this prime out of the denominator.
            const std::uint64_t digits =
                (denominator[i] + targetExponents[i] - 1) / targetExponents[i];
            // The quotient is rounded up: 2^5 against base 8 = 2^3 needs (5 + 3 - 1) / 3 = 2
            // digits. The primes shrink together, so the slowest sets the length.
            conversion.PreperiodLength = std::max(conversion.PreperiodLength, digits);
        } else {
            orders.push_back(OrderModuloPrimePower(target, BasePrimes[i], denominator[i]));
        }
    }
    conversion.Ends = orders.empty();
    // 1/15 in base 2 has order 2 for the prime 3 and 4 for 5, so it repeats after 4 digits.
    conversion.PeriodFactors = LeastCommonMultiple(orders);

    const std::size_t count = DigitsToWrite(conversion);
    if (count != 0) {
        // The division truncates, so the last digit is not rounded. 0,25 to base 2 with count 2:
        // 25·4 / 100 = 1, and the width makes it 01.
        const BigInt scaled = number.Numerator * pow(BigInt(target), static_cast<unsigned>(count));
        const BigInt digits = scaled / number.Denominator;
        conversion.FractionDigits = WriteDigits(digits, target, count);
    }
    return conversion;
}

} // namespace radix::exact::detail
