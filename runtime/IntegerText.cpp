/*
 * Converts integers to and from text. Parsing moves one position forward past the spaces, the sign
 * and the prefix, then gathers digits in 64 bits under a limit chosen from sign and base, so a
 * value out of range is refused before the narrowing to 32 bits. Refusals quote the whole input,
 * leading spaces included.
 */
#include "runtime/IntegerText.h"

#include "runtime/DigitAlphabet.h"
#include "runtime/Exceptions.h"

#include <string>

namespace radix::runtime {

namespace {

[[noreturn]] void RefuseInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Length of the hexadecimal prefix at the start of rest, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view rest) {
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        return 2;
    }
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        return 1;
    }
    return 0;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        RefuseInteger(text);
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t prefix = HexPrefixLength(text.substr(pos));
    const bool hex = prefix != 0;
    pos += prefix;
    // A sign or prefix with no digit after it, such as "-" or "$", stops here; the loop below
    // would not run and would yield 0.
    if (pos == text.size()) {
        RefuseInteger(text);
    }

    // Decimal values may reach 2^31 only when negated; hexadecimal ones fill all 32 bits and are
    // then read as signed.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const unsigned base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) {
            RefuseInteger(text);
        }
        // The previous check left magnitude below 2^32, so 16 times it plus 15 stays below 2^36
        // and cannot wrap.
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        if (magnitude > limit) {
            RefuseInteger(text);
        }
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // Unsigned negation covers the extremes: "-2147483648" gives the bits 0x80000000, and
    // "-$FFFFFFFF" gives 1.
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

} // namespace radix::runtime
