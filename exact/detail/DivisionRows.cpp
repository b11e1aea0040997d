/*
 * Lays out the integer part's conversion as repeated division by the target base, one row a step.
 * A zero integer part gives no table; one too long to show gives a table without rows, whose
 * title, headers and reading rule are already filled in.
 */
#include "exact/detail/BigDigits.h"
#include "exact/detail/WorkingParts.h"

namespace radix::exact::detail {

namespace {

// Dividends of more decimal digits than this make no table: a 64-bit integer has at most 19.
constexpr std::size_t LongestDividend = 40;

} // namespace

std::optional<DivisionTable> DivisionsOf(const ParsedNumber& number, unsigned target,
                                         const ExactConversion& conversion) {
    if (number.Integer == 0) {
        return std::nullopt;
    }
    DivisionTable table;
    table.Title = "Целая часть: деление на " + std::to_string(target);
    table.Columns = {"делимое", "частное", "остаток", "цифра"};
    table.Rule = "цифры читаются от последней строки к первой: " + conversion.IntegerDigits;
    std::string dividendText = WriteDigits(number.Integer, 10);
    if (dividendText.size() > LongestDividend) {
        table.NotShown = "целая часть длиннее " + std::to_string(LongestDividend) +
                         " десятичных цифр: таблица не показана";
        return table;
    }
    BigInt dividend = number.Integer;
    BigInt quotient;
    BigInt remainder;
    // 13 to base 2 gives quotients 6, 3, 1, 0 with remainders 1, 0, 1, 1, read upwards as 1101.
    // The zero check can come last because a zero integer part was returned above.
    do {
        divide_qr(dividend, BigInt(target), quotient, remainder);
        const auto digit = static_cast<unsigned>(remainder);
        table.Rows.push_back({WriteDigits(dividend, 10), WriteDigits(quotient, 10),
                              std::to_string(digit), std::string(1, DigitChar(digit))});
        dividend.swap(quotient);
    } while (dividend != 0);
    return table;
}

} // namespace radix::exact::detail
