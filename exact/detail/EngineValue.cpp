#include "exact/detail/EngineValue.h"

#include "exact/detail/BigDigits.h"

namespace radix::exact::detail {

namespace {

// The bias of the 80-bit format's exponent, and the places of its significand after the point.
constexpr std::int32_t ExponentBias = 16383;
constexpr std::int32_t SignificandPlaces = 63;

} // namespace

std::string ExactDecimalFraction(runtime::Extended value) {
    if (value.IsZero()) {
        return {};
    }
    // value = significand / 2^s = significand * 5^s / 10^s; a denormal has the exponent of 1.
    const std::int32_t biased = std::max<std::int32_t>(value.BiasedExponent(), 1);
    const auto places = static_cast<unsigned>(ExponentBias + SignificandPlaces - biased);
    std::string digits =
        WriteDigits(BigInt(value.Significand()) * pow(BigInt(5), places), 10, places);
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

} // namespace radix::exact::detail
