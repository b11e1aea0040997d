#pragma once

#include <array>

namespace radix::runtime {

namespace detail {

// Every character's digit value, looked up at once: the value of every character of every number
// of a batch is asked for.
constexpr std::array<signed char, 256> DigitValues = [] {
    std::array<signed char, 256> values{};
    for (int c = 0; c < 256; ++c) {
        values[static_cast<std::size_t>(c)] =
            static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                     : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                            : -1);
    }
    return values;
}();

} // namespace detail

// '0'-'9', 'A'-'F' and 'a'-'f' give 0 to 15; any other character gives -1.
constexpr int HexDigitValue(char c) {
    return detail::DigitValues[static_cast<unsigned char>(c)];
}

} // namespace radix::runtime
