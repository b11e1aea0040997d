#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace radix::exact::detail {

using BigInt = boost::multiprecision::cpp_int;

// The value of digits '0'-'9', 'A'-'F', 'a'-'f' in a base from 2 to 16 (each digit below it).
// Divide and conquer on powers of the base, so that a million digits cost a few multiplications of
// that size, not a million multiplications.
BigInt ReadDigits(std::string_view digits, unsigned base);

// The digits of a value that is not negative in a base from 2 to 16, upper-case, most significant
// first, padded with leading zeros to width ("0" for zero when width is 0). Divide and conquer too.
std::string WriteDigits(const BigInt& value, unsigned base, std::size_t width = 0);

} // namespace radix::exact::detail
