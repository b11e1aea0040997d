/*
 * Lays out the fraction's conversion as repeated multiplication by the target base.
 * MultiplicationsOf keeps the fraction as a whole-number remainder over a fixed denominator, takes
 * one digit per row and marks where the period starts and comes back; FractionCells turns
 * remainders into text, and NotShownLine accounts for the rows left out. Both the row limit and
 * that line count pre-period, period and one returning row, so they must change together.
 */
#include "exact/detail/BigDigits.h"
#include "exact/detail/RussianCounts.h"
#include "exact/detail/WorkingParts.h"

#include <limits>

namespace radix::exact::detail {

namespace {

// A fraction longer than this makes no table, every fraction cell shows at most MostCellDigits
// digits, and no table has more than MostRows rows (a board's worth, as many as the division
// table of a 64-bit integer): the working costs about what the conversion itself does.
constexpr std::size_t LongestTableFraction = 1000;
constexpr std::size_t MostCellDigits = 40;
constexpr std::uint64_t MostRows = 64;

// A fraction remainder / base^k in the source base: "0,25", "0", "0,3333…".
class FractionCells {
public:
    explicit FractionCells(const ParsedNumber& number)
        : base_(number.Base), places_(number.FractionDigits.size()) {
        // hidden_ is set only for long fractions, and Digits divides by it under the same
        // condition. With 45 places it is base^5, which cuts off the last five digits.
        if (places_ > MostCellDigits) {
            hidden_ = pow(BigInt(base_), static_cast<unsigned>(places_ - MostCellDigits));
        }
    }

    // The digits after the comma, without trailing zeros.
    std::string Digits(const BigInt& remainder) const {
        std::string digits;
        bool cut = false;
        if (places_ > MostCellDigits) {
            BigInt shown;
            BigInt rest;
            divide_qr(remainder, hidden_, shown, rest);
            digits = WriteDigits(shown, base_, MostCellDigits);
            cut = rest != 0;
        } else {
            digits = WriteDigits(remainder, base_, places_);
        }
        // The width kept the leading zeros: remainder 50 over 1000 is written 050 and becomes 05,
        // while zero loses all its digits and is shown as “0” by Fraction.
        digits.erase(digits.find_last_not_of('0') + 1);
        return cut ? digits + "…" : digits;
    }

    std::string Fraction(const BigInt& remainder) const {
        const std::string digits = Digits(remainder);
        return digits.empty() ? "0" : "0," + digits;
    }

private:
    unsigned base_;
    std::size_t places_;
    BigInt hidden_;
};

// A period near the 64-bit maximum would wrap to a small sum and cut the table short; the capped
// sum leaves the other limits to decide.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// The line that says what the table leaves out, for shown rows of the digit limit.
std::string NotShownLine(const ExactConversion& conversion, std::uint64_t shown) {
    const std::uint64_t preperiod = conversion.PreperiodLength;
    if (conversion.Ends) {
        if (shown >= preperiod) {
            return {};
        }
        return NotShownText(std::to_string(preperiod - shown), Rows) +
               ": дробь кончается на строке " + std::to_string(preperiod);
    }
    const std::optional<std::uint64_t> period = SmallPeriodLength(conversion);
    const std::string kind =
        shown < preperiod ? "конец предпериода и весь период" : "остаток периода";
    if (!period) {
        return "не показаны " + kind + " (длина периода — " +
               LongDigitCountText(PeriodLengthDigitCount(conversion)) + ")";
    }
    // The extra 1 is the row in which the period's first fraction comes back. With pre-period 1,
    // period 1 and DigitLimit 10, full is 3, and once 3 rows are shown the other 7 are repetition.
    const std::uint64_t full = SaturatingSum(SaturatingSum(preperiod, *period), 1);
    if (shown < full) {
        return NotShownText(std::to_string(full - shown), Rows) + ": " + kind;
    }
    if (conversion.DigitLimit > full) {
        return NotShownText(std::to_string(conversion.DigitLimit - full), Rows) +
               ": повторение периода";
    }
    return {};
}

} // namespace

std::optional<MultiplicationTable> MultiplicationsOf(const ParsedNumber& number, unsigned target,
                                                     const ExactConversion& conversion) {
    if (number.FractionDigits.empty()) {
        return std::nullopt;
    }
    MultiplicationTable table;
    table.Title = "Дробная часть: умножение на " + std::to_string(target);
    table.Columns = {"дробь", "произведение", "цифра", "дальше"};
    if (number.FractionDigits.size() > LongestTableFraction) {
        table.NotShown =
            "дробь длиннее " + std::to_string(LongestTableFraction) + " цифр: таблица не показана";
        return table;
    }
    const std::uint64_t preperiod = conversion.PreperiodLength;
    const std::optional<std::uint64_t> period = SmallPeriodLength(conversion);
    std::uint64_t rows = conversion.DigitLimit;
    if (conversion.Ends) {
        rows = std::min(rows, preperiod);
    } else if (period) {
        rows = std::min(rows, SaturatingSum(SaturatingSum(preperiod, *period), 1));
    }
    rows = std::min(rows, MostRows);
    const FractionCells cells(number);
    BigInt remainder = number.Numerator;
    BigInt digit;
    BigInt carried;
    for (std::uint64_t row = 1; row <= rows; ++row) {
        // The remainder is below the denominator, so the quotient is a single target digit and the
        // rest is the next fraction. 0,25 to base 2: 25·2 = 50 over 100 gives 0 and leaves 50,
        // then 100 gives 1 and leaves 0.
        divide_qr(BigInt(remainder * target), number.Denominator, digit, carried);
        MultiplicationRow line;
        line.Fraction = cells.Fraction(remainder);
        const std::string carriedDigits = cells.Digits(carried);
        // The product is written in the source base, the digit in the target's: 0,75·16 in decimal
        // shows “12,0” here and one digit for 12 below.
        line.Product = WriteDigits(digit, number.Base) + "," +
                       (carriedDigits.empty() ? std::string("0") : carriedDigits);
        line.Digit = DigitChar(static_cast<unsigned>(digit));
        line.Carried = cells.Fraction(carried);
        // 0,1 in base 6 converted to base 10 has the fractions 1, 4, 4 over 6 in its first rows:
        // row 2 starts the period and row 3 has its fraction again.
        if (!conversion.Ends && row == preperiod + 1) {
            line.Mark = RowMark::PeriodStart;
        } else if (!conversion.Ends && period && row == preperiod + *period + 1) {
            line.Mark = RowMark::PeriodReturns;
        }
        table.Rows.push_back(std::move(line));
        remainder.swap(carried);
    }
    table.NotShown = NotShownLine(conversion, rows);
    return table;
}

} // namespace radix::exact::detail
