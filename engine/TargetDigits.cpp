#include "engine/TargetDigits.h"

#include "runtime/IntegerText.h"

#include <algorithm>
#include <array>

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

std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase) {
    const std::int64_t base = targetBase;
    // The digit values, least significant first; at most 63 before the last (base 2).
    std::array<std::int64_t, 64> digits;
    std::int64_t v = integerValue;
    std::int32_t count = 0;
    while (v >= base) {
        digits[static_cast<std::size_t>(count++)] = v % base;
        v /= base;
    }
    // A negative value skips the loop and lands here whole, as its signed decimal text.
    digits[static_cast<std::size_t>(count++)] = v;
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
    const runtime::Extended base = runtime::Extended::FromInt64(targetBase);
    // Never more digits than the table has cells left, whatever the precision asks.
    const std::int32_t room = DigitCells::LastIndex - digitCount;
    const std::int32_t limit = std::min(precision, room);
    runtime::Extended x = fractionValue;
    std::int32_t i = 1;
    while (!x.IsZero() && i <= limit) {
        // Digit and remaining fraction both come from the one rounded product.
        x = x * base;
        const std::int64_t digit = x.Trunc();
        WriteDigitText(cells[digitCount + i], digit);
        x = x.Frac();
        ++i;
    }
    return {digitCount + i - 1, !x.IsZero() && limit < precision};
}

std::string JoinDigitCells(const DigitCells& cells, std::int32_t digitCount) {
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
