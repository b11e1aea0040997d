#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include <cstddef>
#include <string>
#include <string_view>

namespace radix::exact::detail {

// The word that goes with a count written in decimal: one for 1, 21, 101..., few for 2-4, 22-24...,
// many for the rest (11-14 among them): «1 знак», «3 знака», «12 знаков».
std::string_view CountWord(std::string_view decimalCount, std::string_view one,
                           std::string_view few, std::string_view many);

// Counts longer than this many decimal digits are told by their length.
inline constexpr std::size_t LongestCountShown = 20;

// «4 знака», «1 знак».
std::string DigitCountText(std::string_view decimalCount);
// A count of countDigits decimal digits: «число из 698970 цифр».
std::string LongDigitCountText(std::size_t countDigits);

// What a table leaves out: «не показана ещё 1 строка», «не показаны ещё 12 строк».
struct NounForms {
    std::string_view NotShownOne; // «не показана» («не показано» for a neuter noun)
    std::string_view One, Few, Many;
};
inline constexpr NounForms Rows{"не показана", "строка", "строки", "строк"};
inline constexpr NounForms Terms{"не показано", "слагаемое", "слагаемых", "слагаемых"};
std::string NotShownText(std::string_view decimalCount, const NounForms& noun);

} // namespace radix::exact::detail
