#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace radix::exact::detail {

// The word that goes with a count written in decimal: one for 1, 21, 101..., few for 2-4, 22-24...,
// many for the rest (11-14 among them): «1 знак», «3 знака», «12 знаков».
std::string_view CountWord(std::string_view decimalCount, std::string_view one, std::string_view few,
                           std::string_view many);

// Counts longer than this many decimal digits are told by their length.
inline constexpr std::size_t LongestCountShown = 20;

// «4 знака», «1 знак».
std::string DigitCountText(std::string_view decimalCount);
// A count of countDigits decimal digits: «число знаков из 698970 цифр».
std::string LongDigitCountText(std::size_t countDigits);

} // namespace radix::exact::detail
