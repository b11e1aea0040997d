/*
 * Turns integer and fraction values into digit pieces of the target base, and joins the pieces
 * into the result text. The integer part comes from repeated division and the fraction from the
 * digit loop in the header. Both write to one cell table and pass a piece count along: the integer
 * writer fills cells from 1 and returns the count, and the fraction writer continues after the
 * cell index it is given and returns the new count. Joining then reads cells 1 to that count.
 */
#include "engine/TargetDigits.h"

#include "runtime/IntegerText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace radix::engine {

void WriteDigitText(DigitPiece& cell, std::int64_t value) {
    if (value >= 0 && value <= 15) {
        cell = std::string_view(&"0123456789ABCDEF"[value], 1);
    } else {
        cell = runtime::IntToStr(value);
    }
}

DigitPiece DigitText(std::int64_t value) {
    DigitPiece piece;
    WriteDigitText(piece, value);
    return piece;
}

namespace {

// Base is a std::int64_t, or a std::integral_constant when the base is known when compiling: then
// the division costs a multiplication or a shift instead of a division instruction, and the
// integer part of every number of a batch comes through here.
template <typename Base>
std::int32_t DigitValuesInBase(std::int64_t v, Base base, std::array<std::int64_t, 64>& digits) {
    // Needs a base of 2 or more, so that each division shrinks v. A non-negative v then has at
    // most 63 digits, which fit the array. For 12 in base 2 the loop stores 0, 0, 1 and leaves 1
    // as the last digit, so count is 4.
    std::int32_t count = 0;
    while (v >= base) {
        digits[static_cast<std::size_t>(count++)] = v % base;
        v /= base;
    }
    digits[static_cast<std::size_t>(count++)] = v;
    return count;
}

// The bases 2 to 16 that the checks let through, each with its own constant divisor.
template <std::int64_t... Offsets>
std::int32_t DigitValuesInCheckedBase(std::int64_t v, std::int64_t base,
                                      std::array<std::int64_t, 64>& digits,
                                      std::integer_sequence<std::int64_t, Offsets...>) {
    std::int32_t count = 0;
    // The fold tries bases 2 to 16 in turn. The comma operator makes the matching branch true even
    // though it yields a count, so || stops there and the division runs once. Any other base falls
    // through to the run-time divisor.
    const bool known = ((base == Offsets + 2 &&
                         (count = DigitValuesInBase(
                              v, std::integral_constant<std::int64_t, Offsets + 2>(), digits),
                          true)) ||
                        ...);
    return known ? count : DigitValuesInBase(v, base, digits);
}

} // namespace

std::int32_t IntegerDigitValues(std::int64_t integerValue, std::int32_t targetBase,
                                std::array<std::int64_t, 64>& digits) {
    return DigitValuesInCheckedBase(integerValue, targetBase, digits,
                                    std::make_integer_sequence<std::int64_t, 15>());
}

std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase) {
    // Left uninitialised, because just the first count entries are written and read.
    std::array<std::int64_t, 64> digits;
    const std::int32_t count = IntegerDigitValues(integerValue, targetBase, digits);
    // Written in reverse, so the cells hold the most significant digit first.
    for (std::int32_t i = 1; i <= count; ++i) {
        WriteDigitText(cells[i], digits[static_cast<std::size_t>(count - i)]);
    }
    return count;
}

std::int32_t ConvertFractionPart(DigitCells& cells, std::int32_t digitCount,
                                 runtime::Extended fractionValue, std::int32_t targetBase,
                                 std::int32_t precision) {
    return WriteFractionDigits(cells, digitCount, fractionValue, targetBase, precision).DigitCount;
}

FractionDigits WriteFractionDigits(DigitCells& cells, std::int32_t digitCount,
                                   runtime::Extended fractionValue, std::int32_t targetBase,
                                   std::int32_t precision) {
    const std::int32_t limit = FractionDigitRoom(digitCount, precision);
    std::int32_t i = digitCount;
    // The index is raised before each write, so the first digit lands in cell digitCount + 1, and
    // limit keeps the last one within the table.
    const FractionDigitCount written =
        ForEachFractionDigit(fractionValue, targetBase, limit,
                             [&](std::int64_t digit) { WriteDigitText(cells[++i], digit); });
    // A limit below precision means the table set it. With digitCount 9990 and precision 50 the
    // limit is 10, and a fraction still not zero after 10 digits counts as cut by the table.
    return {digitCount + written.Written, written.FractionLeft && limit < precision};
}

std::string JoinDigitCells(const DigitCells& cells, std::int32_t digitCount) {
    // A piece may be longer than one character, so the sizes are summed first and the string is
    // allocated once at its full length.
    std::size_t length = 0;
    for (std::int32_t i = 1; i <= digitCount; ++i) {
        length += cells[i].Text().size();
    }
    std::string resultText(length, '\0');
    char* out = resultText.data();
    for (std::int32_t i = 1; i <= digitCount; ++i) {
        const std::string_view piece = cells[i].Text();
        out = std::copy(piece.begin(), piece.end(), out);
    }
    return resultText;
}

} // namespace radix::engine
