#include "exact/detail/EngineValue.h"

#include "exact/detail/BigDigits.h"

namespace radix::exact::detail {

std::string ExactDecimalFraction(Extended value) {
    if (value.IsZero()) {
        return {};
    }
    // value = significand / 2^s = significand * 5^s / 10^s; a denormal has the exponent of 1.
    const std::int32_t biased = std::max<std::int32_t>(value.BiasedExponent(), 1);
    const auto places = static_cast<unsigned>(extended_detail::ExponentBias + 63 - biased);
    std::string digits =
        WriteDigits(BigInt(value.Significand()) * pow(BigInt(5), places), 10, places);
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

} // namespace radix::exact::detail
