/*
 * Lays a number out as its positional sum: a row for each digit, from the highest integer digit on
 * into the fraction, with its weight and decimal value. SourceValueOf walks both digit runs with
 * one index and leaves the value to a helper for each side of the separator. The sum is converted
 * from the whole number, not added up from the rows, so digits without a row still count in it.
 */
#include "exact/detail/BigDigits.h"
#include "exact/detail/RussianCounts.h"
#include "exact/detail/WorkingParts.h"
#include "runtime/DigitAlphabet.h"

#include <cmath>

namespace radix::exact::detail {

namespace {

// Terms and sums longer than these are left out: the working stays small for a huge number.
constexpr std::size_t MostTermsShown = 24;
constexpr std::size_t LongestValueShown = 40;

// The exact decimal text of digit * base^-places, to LongestValueShown places at most.
std::string FractionTermValue(unsigned digit, unsigned base, std::size_t places) {
    // A number holding only this digit, so the shared conversion does the work: 8 at place 2 in
    // base 16 becomes 8/256, or 0.03125. places starts at 1, as places - 1 would wrap at 0.
    ParsedNumber term;
    term.Base = base;
    term.FractionDigits = std::string(places - 1, '0') + DigitChar(digit);
    term.Numerator = digit;
    term.Denominator = pow(BigInt(base), static_cast<unsigned>(places));
    return ExactText(ConvertParsed(term, 10, LongestValueShown));
}

std::string IntegerTermValue(unsigned digit, unsigned base, std::size_t power) {
    // The logarithm estimates the length before the power is built, and too long a value stays
    // empty. In base 2, power 132 gives 39.7 and passes, 133 gives 40.04 and does not.
    if (static_cast<double>(power) * std::log10(base) > LongestValueShown) {
        return {};
    }
    return WriteDigits(BigInt(digit) * pow(BigInt(base), static_cast<unsigned>(power)), 10);
}

} // namespace

SourceValueTable SourceValueOf(const ParsedNumber& number) {
    SourceValueTable table;
    table.Title = "Значение исходного числа";
    const std::string integerDigits = WriteDigits(number.Integer, number.Base);
    const std::string base = std::to_string(number.Base);
    // A zero integer part adds no rows, so 0.5 starts at its first fraction digit.
    const std::size_t integerCount = number.Integer == 0 ? 0 : integerDigits.size();
    const std::size_t total = integerCount + number.FractionDigits.size();
    for (std::size_t i = 0; i < total && table.Terms.size() < MostTermsShown; ++i) {
        SourceTerm term;
        if (i < integerCount) {
            const std::size_t power = integerCount - 1 - i;
            const auto digit = static_cast<unsigned>(runtime::HexDigitValue(integerDigits[i]));
            term.Digit = DigitChar(digit);
            term.Weight = base + "^" + std::to_string(power);
            term.Value = IntegerTermValue(digit, number.Base, power);
        } else {
            const std::size_t places = i - integerCount + 1;
            const auto digit =
                static_cast<unsigned>(runtime::HexDigitValue(number.FractionDigits[places - 1]));
            term.Digit = DigitChar(digit);
            term.Weight = base + "^-" + std::to_string(places);
            term.Value = FractionTermValue(digit, number.Base, places);
        }
        table.Terms.push_back(std::move(term));
    }
    // Zero has no digits to walk, yet the table still gets one row.
    if (total == 0) {
        table.Terms.push_back({"0", base + "^0", "0"});
    }
    if (total > table.Terms.size()) {
        const std::string rest = std::to_string(total - table.Terms.size());
        table.NotShown = NotShownText(rest, Terms);
    }
    if (integerCount <= LongestValueShown) {
        table.Sum = ExactText(ConvertParsed(number, 10, LongestValueShown));
    } else {
        table.NotShown += std::string(table.NotShown.empty() ? "" : "; ") + "сумма длиннее " +
                          std::to_string(LongestValueShown) + " цифр не показана";
    }
    return table;
}

} // namespace radix::exact::detail
