#include "TargetDigits.h"

#include "IntegerText.h"

#include <algorithm>

std::string DigitText(std::int64_t value) {
    if (value >= 10 && value <= 15) {
        return std::string(1, static_cast<char>('A' + (value - 10)));
    }
    return IntToStr(value);
}

std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase) {
    const std::int64_t base = targetBase;
    std::int64_t v = integerValue;
    std::int32_t i = 1;
    while (v >= base) {
        cells[i] = DigitText(v % base);
        v /= base;
        ++i;
    }
    // A negative value skips the loop and lands here whole, as its signed decimal text.
    cells[i] = DigitText(v);
    const std::int32_t count = i;
    for (std::int32_t j = 1; j <= count / 2; ++j) {
        std::swap(cells[j], cells[count + 1 - j]);
    }
    return count;
}

std::int32_t ConvertFractionPart(DigitCells& cells, std::int32_t digitCount, Extended fractionValue,
                                 std::int32_t targetBase, std::int32_t precision) {
    const Extended base = Extended::FromInt64(targetBase);
    // Never more digits than the table has cells left, whatever the precision asks.
    const std::int32_t room = DigitCells::LastIndex - digitCount;
    const std::int32_t limit = std::min(precision, room);
    Extended x = fractionValue;
    std::int32_t i = 1;
    while (!x.IsZero() && i <= limit) {
        // Digit and remaining fraction both come from the one rounded product.
        x = x * base;
        const std::int64_t digit = x.Trunc();
        cells[digitCount + i] = DigitText(digit);
        x = x.Frac();
        ++i;
    }
    return digitCount + i - 1;
}

std::string JoinDigitCells(const DigitCells& cells, std::int32_t digitCount) {
    std::string resultText;
    for (std::int32_t i = 1; i <= digitCount; ++i) {
        resultText += cells[i];
    }
    return resultText;
}
