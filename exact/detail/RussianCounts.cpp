/*
 * Chooses the Russian word form for a count from its last two decimal digits and builds short
 * phrases around it. The count stays text, so its length is not bound by an integer type. Each
 * phrase gets its noun from CountWord.
 */
#include "exact/detail/RussianCounts.h"

namespace radix::exact::detail {

std::string_view CountWord(std::string_view decimalCount, std::string_view one,
                           std::string_view few, std::string_view many) {
    const int last = decimalCount.empty() ? 0 : decimalCount.back() - '0';
    const int tens = decimalCount.size() < 2 ? 0 : decimalCount[decimalCount.size() - 2] - '0';
    // Tested before the last digit: 112 ends in 2 but still takes many.
    if (tens == 1) {
        return many;
    }
    if (last == 1) {
        return one;
    }
    if (last >= 2 && last <= 4) {
        return few;
    }
    return many;
}

std::string LongDigitCountText(std::size_t countDigits) {
    const std::string length = std::to_string(countDigits);
    return "число из " + length + " " + std::string(CountWord(length, "цифры", "цифр", "цифр"));
}

std::string DigitCountText(std::string_view decimalCount) {
    return std::string(decimalCount) + " " +
           std::string(CountWord(decimalCount, "знак", "знака", "знаков"));
}

std::string NotShownText(std::string_view decimalCount, const NounForms& noun) {
    const std::string_view word = CountWord(decimalCount, noun.One, noun.Few, noun.Many);
    // Compared by text, so One must differ from Few and Many: 21 takes NotShownOne, 22 the plural
    // verb.
    const std::string_view verb = word == noun.One ? noun.NotShownOne : "не показаны";
    return std::string(verb) + " ещё " + std::string(decimalCount) + " " + std::string(word);
}

} // namespace radix::exact::detail
