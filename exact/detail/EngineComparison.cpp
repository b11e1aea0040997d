/*
 * Sets the digits of the 80-bit conversion beside the exact ones and words the result.
 * CompareWithEngine first shows the stored fraction against its exact value, then looks for the
 * first place where the two results differ, and from these two findings picks the verdict and the
 * reason. ExactDigitAt serves both the printed exact result and the search, so the two see the
 * same digits.
 */
#include "engine/SourceValue.h"
#include "exact/detail/EngineValue.h"
#include "exact/detail/WorkingParts.h"

namespace radix::exact::detail {

namespace {

// The exact fraction digit at place (from 1), the period repeated as far as needed.
char ExactDigitAt(const ExactConversion& conversion, std::size_t place) {
    // Places past the written digits fold back into the period. With 142857 written, no pre-period
    // and a period of 6, place 8 gives index 0 + (8 - 0 - 1) % 6 = 1, the digit 4.
    const std::string& digits = conversion.FractionDigits;
    if (place <= digits.size()) {
        return digits[place - 1];
    }
    const std::optional<std::uint64_t> period = SmallPeriodLength(conversion);
    // An ended fraction goes on as zeros. The fold needs the whole pre-period and one period among
    // the written digits, or the index could run past them.
    if (conversion.Ends || !period || digits.size() < conversion.PreperiodLength + *period) {
        return '0';
    }
    const auto preperiod = static_cast<std::size_t>(conversion.PreperiodLength);
    return digits[preperiod + (place - preperiod - 1) % static_cast<std::size_t>(*period)];
}

std::string Ordinal(std::size_t place) {
    return std::to_string(place) + "-го";
}

} // namespace

std::optional<EngineComparison> CompareWithEngine(const ParsedNumber& number, unsigned target,
                                                  std::string_view fractionText,
                                                  const ExactConversion& conversion,
                                                  std::string_view engineResult) {
    if (number.FractionDigits.empty() || engineResult.empty()) {
        return std::nullopt;
    }
    // The fraction as the engine reads it, its whole part (from rounding up) carried away.
    std::int64_t integerValue = 0;
    runtime::Extended stored =
        engine::FractionPartValue(fractionText, static_cast<std::int32_t>(number.Base));
    // This must precede ExactDecimalFraction, which takes only values below 1; integerValue is not
    // read afterwards.
    engine::CarryWholeFraction(integerValue, stored, static_cast<std::int32_t>(number.Base));

    EngineComparison comparison;
    comparison.Title = "80-битное значение";
    const std::string storedDigits = ExactDecimalFraction(stored);
    comparison.EngineValue = storedDigits.empty() ? "0" : "0," + storedDigits;
    // The copy drops the integer part and is converted to decimal with as many places as the
    // stored value has, at least one, so that the two texts can be compared below.
    ParsedNumber fraction = number;
    fraction.Integer = 0;
    comparison.ExactValue =
        ExactText(ConvertParsed(fraction, 10, std::max<std::size_t>(storedDigits.size(), 1)));

    const std::size_t comma = engineResult.find(',');
    const std::string_view engineInteger = engineResult.substr(0, comma);
    const std::string_view engineDigits =
        comma == std::string_view::npos ? std::string_view() : engineResult.substr(comma + 1);
    comparison.EngineResult = std::string(engineResult);
    comparison.ExactResult = conversion.IntegerDigits + ",";
    // An ending fraction stops where it ends, as the 80-bit digits stop at a zero fraction.
    const std::size_t exactPlaces =
        conversion.Ends ? conversion.FractionDigits.size() : conversion.DigitLimit;
    for (std::size_t place = 1; place <= exactPlaces; ++place) {
        comparison.ExactResult += ExactDigitAt(conversion, place);
    }
    // Place 0 stands for the integer part, 1 for the first digit after the comma, and an unset
    // place for full agreement within DigitLimit.
    if (engineInteger != conversion.IntegerDigits) {
        comparison.FirstDifferentPlace = 0;
    } else {
        for (std::size_t place = 1; place <= conversion.DigitLimit; ++place) {
            // Without a comma engineDigits is empty; missing digits count as zeros, so “0,5”
            // agrees with an exact 0,5 at each further place.
            const char engineDigit = place <= engineDigits.size() ? engineDigits[place - 1] : '0';
            if (engineDigit != ExactDigitAt(conversion, place)) {
                comparison.FirstDifferentPlace = place;
                break;
            }
        }
    }
    const std::string targetText = std::to_string(target);
    if (!comparison.FirstDifferentPlace) {
        comparison.Verdict = "80-битные цифры совпадают с точными";
    } else if (*comparison.FirstDifferentPlace == 0) {
        comparison.Verdict = "80-битные цифры расходятся с точными уже в целой части";
    } else {
        comparison.Verdict = "80-битные цифры расходятся с точными с " +
                             Ordinal(*comparison.FirstDifferentPlace) + " знака после запятой";
    }
    const bool storedExactly = comparison.ExactValue == comparison.EngineValue;
    if (comparison.FirstDifferentPlace) {
        comparison.Reason =
            "80-битное значение — двоичная дробь с 64-битной мантиссой: " +
            std::string(storedExactly ? "" : "введённая дробь в нём округлена, и ") +
            "каждое умножение на " + targetText + " округляется до ближайшего";
    } else {
        comparison.Reason = storedExactly
                                ? "дробь хранится в 80 битах точно"
                                : "80-битное значение округлено, но не в показанных знаках";
    }
    return comparison;
}

} // namespace radix::exact::detail
