/*
 * Runs the exact conversion of a set of fields and words its result: the number with its period in
 * parentheses, the length of the period, and a one-line verdict in Russian. Parsing and arithmetic
 * are left to the detail functions, and the other functions just read the finished
 * ExactConversion. The period length stays a product of prime powers throughout, because it can be
 * far too large for 64 bits. Each function that needs it first tries the 64-bit product and turns
 * to big integers or logarithms when that overflows.
 */
#include "exact/ExactConversion.h"

#include "exact/detail/BigDigits.h"
#include "exact/detail/ParsedNumber.h"
#include "exact/detail/RussianCounts.h"

#include <cmath>

namespace radix::exact {

namespace {

using detail::BigInt;

BigInt PowerProduct(const std::vector<PrimePower>& factors) {
    BigInt product = 1;
    for (const PrimePower& factor : factors) {
        product *= pow(BigInt(factor.Prime), static_cast<unsigned>(factor.Exponent));
    }
    return product;
}

// Gives 0 for a prime that is not in the list, so a period length lacking 2 or 5 yields no powers
// of ten.
std::uint64_t ExponentOf(const std::vector<PrimePower>& factors, std::uint32_t prime) {
    for (const PrimePower& factor : factors) {
        if (factor.Prime == prime) {
            return factor.Exponent;
        }
    }
    return 0;
}

// «период 4 знака», or for a period too long to count in words «длина периода — число из 698970
// цифр».
std::string PeriodText(const ExactConversion& conversion) {
    // The digit count is taken first, so that a huge period length need not be written out just to
    // find it too long to show.
    const std::size_t digits = PeriodLengthDigitCount(conversion);
    return digits > detail::LongestCountShown
               ? "длина периода — " + detail::LongDigitCountText(digits)
               : "период " + detail::DigitCountText(PeriodLengthText(conversion));
}

} // namespace

ExactOutcome ConvertExactly(const engine::ConvertFields& fields) {
    const detail::ExactRequest request = detail::ReadRequest(fields);
    if (request.Fault != engine::ConvertFault::None) {
        // On a fault the conversion keeps its defaults, which would read as an ending fraction, so
        // callers must check Fault first.
        return {request.Fault, {}};
    }
    return {engine::ConvertFault::None,
            detail::ConvertParsed(request.Number, request.Target, request.Precision)};
}

std::string ExactText(const ExactConversion& conversion) {
    std::string text = conversion.IntegerDigits;
    if (conversion.Ends && conversion.PreperiodLength == 0) {
        return text;
    }
    text += ',';
    const std::optional<std::uint64_t> period = SmallPeriodLength(conversion);
    const std::size_t written = conversion.FractionDigits.size();
    // An ending fraction is whole when all its digits are there, a periodic one when the
    // pre-period and one full period are. A period length beyond 64 bits can't be whole. With
    // pre-period 1, period 4 and digits "00011" the text ends in "0(0011)".
    const bool whole = conversion.Ends ? written == conversion.PreperiodLength
                                       : period && written == conversion.PreperiodLength + *period;
    if (!whole) {
        return text + conversion.FractionDigits + "…";
    }
    const auto preperiod = static_cast<std::size_t>(conversion.PreperiodLength);
    text.append(conversion.FractionDigits, 0, preperiod);
    if (!conversion.Ends) {
        text += '(' + conversion.FractionDigits.substr(preperiod) + ')';
    }
    return text;
}

std::optional<std::uint64_t> SmallPeriodLength(const ExactConversion& conversion) {
    // Tested apart, since an ending fraction has no factors and the empty product would give 1
    // instead of 0.
    if (conversion.Ends) {
        return 0;
    }
    std::uint64_t product = 1;
    for (const PrimePower& factor : conversion.PeriodFactors) {
        for (std::uint64_t i = 0; i < factor.Exponent; ++i) {
            // Dividing the limit tests for overflow before the multiplication, which would
            // otherwise wrap silently.
            if (product > UINT64_MAX / factor.Prime) {
                return std::nullopt;
            }
            product *= factor.Prime;
        }
    }
    return product;
}

std::string PeriodLengthText(const ExactConversion& conversion) {
    if (const std::optional<std::uint64_t> small = SmallPeriodLength(conversion)) {
        return std::to_string(*small);
    }
    // The powers of ten become zeros at the end, and only the rest is written out.
    const std::uint64_t twos = ExponentOf(conversion.PeriodFactors, 2);
    const std::uint64_t fives = ExponentOf(conversion.PeriodFactors, 5);
    // Each pair of a 2 and a 5 makes one ten. For 2^70 * 5^68 * 3 tens is 68, the rest is 2^2 * 3
    // = 12, and the text is "12" followed by 68 zeros. Since tens is the smaller exponent, the
    // subtraction below can't go under zero.
    const std::uint64_t tens = std::min(twos, fives);
    std::vector<PrimePower> rest = conversion.PeriodFactors;
    for (PrimePower& factor : rest) {
        if (factor.Prime == 2 || factor.Prime == 5) {
            factor.Exponent -= tens;
        }
    }
    std::string text = detail::WriteDigits(PowerProduct(rest), 10);
    text.append(static_cast<std::size_t>(tens), '0');
    return text;
}

std::size_t PeriodLengthDigitCount(const ExactConversion& conversion) {
    if (SmallPeriodLength(conversion)) {
        return PeriodLengthText(conversion).size();
    }
    // The count from the logarithm, unless the logarithm lies too near a whole number to tell.
    double logarithm = 0;
    for (const PrimePower& factor : conversion.PeriodFactors) {
        // The logarithm of a product is the sum of exponent times log10 of each prime, so the big
        // number is never built here. For 2^100 the sum is about 30.103, which gives 31 digits.
        logarithm += static_cast<double>(factor.Exponent) * std::log10(factor.Prime);
    }
    const double whole = std::floor(logarithm);
    // Within 1e-6 of a whole number a rounding error could move the floor by one, so the text is
    // written and measured instead. 10^30 is such a case.
    if (logarithm - whole > 1e-6 && whole + 1 - logarithm > 1e-6) {
        return static_cast<std::size_t>(whole) + 1;
    }
    return PeriodLengthText(conversion).size();
}

std::string Verdict(const ExactConversion& conversion) {
    if (conversion.Ends && conversion.PreperiodLength == 0) {
        return "целое число";
    }
    const std::string preperiod =
        detail::DigitCountText(std::to_string(conversion.PreperiodLength));
    if (conversion.Ends) {
        return "конечная дробь, " + preperiod + " после запятой";
    }
    const std::string period = PeriodText(conversion);
    // With no digits before the period the pre-period is left out of the line.
    if (conversion.PreperiodLength == 0) {
        return "периодическая дробь: " + period;
    }
    return "периодическая дробь: предпериод " + preperiod + ", " + period;
}

} // namespace radix::exact
