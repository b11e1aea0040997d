#include "engine/SourceValue.h"

#include "runtime/DigitAlphabet.h"

#include <limits>

namespace radix::engine {

namespace {

constexpr std::uint64_t LargestIntegerValue = std::numeric_limits<std::int64_t>::max();

// Exact value by Horner's rule; nothing when it passes 2^63 - 1.
std::optional<std::int64_t> ExactIntegerValue(std::string_view integerText,
                                              std::uint64_t sourceBase) {
    std::uint64_t value = 0;
    for (const char c : integerText) {
        const auto digit = static_cast<std::uint64_t>(runtime::HexDigitValue(c));
        // Overflow builtins, not a division per digit: this loop runs for every number of a batch.
        if (__builtin_mul_overflow(value, sourceBase, &value) ||
            __builtin_add_overflow(value, digit, &value) || value > LargestIntegerValue) {
            return std::nullopt;
        }
    }
    return static_cast<std::int64_t>(value);
}

// Bases below 2 give place weights 1, b, b^2 ... that may leave the 64-bit range; they wrap
// modulo 2^64 and the sum is read as signed.
std::int64_t WrappedIntegerValue(std::string_view integerText, std::int32_t sourceBase) {
    const auto base = static_cast<std::uint64_t>(static_cast<std::int64_t>(sourceBase));
    std::uint64_t placeWeight = 1;
    std::uint64_t value = 0;
    for (std::size_t i = integerText.size(); i-- > 0;) {
        value += placeWeight * static_cast<std::uint64_t>(DigitValue(integerText[i]));
        placeWeight *= base;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

NumberParts SplitNumberText(std::string_view numberText) {
    const std::size_t separator = numberText.find_first_of(",.");
    if (separator == std::string_view::npos) {
        return {std::string(numberText), {}};
    }
    return {std::string(numberText.substr(0, separator)),
            std::string(numberText.substr(separator + 1))};
}

int DigitValue(char c) {
    return runtime::HexDigitValue(c);
}

std::optional<std::int64_t> IntegerPartValue(std::string_view integerText,
                                             std::int32_t sourceBase) {
    if (sourceBase >= 2) {
        return ExactIntegerValue(integerText, static_cast<std::uint64_t>(sourceBase));
    }
    return WrappedIntegerValue(integerText, sourceBase);
}

runtime::Extended FractionPartValue(std::string_view fractionText, std::int32_t sourceBase) {
    const runtime::Extended base = runtime::Extended::FromInt64(sourceBase);
    runtime::Extended fractionWeight = runtime::Extended::FromInt64(1) / base;
    runtime::Extended fractionValue;
    for (const char c : fractionText) {
        // Once the weight has underflowed to zero, later digits add nothing.
        if (fractionWeight.IsZero()) {
            break;
        }
        fractionValue =
            fractionValue + runtime::Extended::FromInt64(DigitValue(c)) * fractionWeight;
        fractionWeight = fractionWeight / base;
    }
    return fractionValue;
}

bool CarryWholeFraction(std::int64_t& integerValue, runtime::Extended& fractionValue,
                        std::int32_t sourceBase) {
    if (sourceBase < 2) {
        return true;
    }
    const std::int64_t whole = fractionValue.Trunc();
    if (whole == 0) {
        return true;
    }
    if (integerValue > std::numeric_limits<std::int64_t>::max() - whole) {
        return false;
    }
    integerValue += whole;
    fractionValue = fractionValue.Frac();
    return true;
}

} // namespace radix::engine
