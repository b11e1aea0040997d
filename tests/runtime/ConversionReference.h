#pragma once

// A whole conversion from the field texts done with the fraction arithmetic on the x87 unit's
// long double, the same steps and the same rounding by other hands, and random inputs for it.
// Available where X87Reference.h says so.

#include "engine/ConvertPipeline.h"
#include "tests/runtime/X87Reference.h"

#include <cstdint>
#include <random>
#include <string>

#if RADIX_HAVE_X87_REFERENCE

namespace conversion_reference {

using radix::engine::ConvertFault;
using radix::engine::ConvertOutcome;

constexpr std::int32_t Pieces = 10000;
const char* const Digits = "0123456789ABCDEF";
const char* const LowerDigits = "0123456789abcdef";

// What the random inputs reached, so that a generator that misses a path shows.
struct Coverage {
    int Refused = 0;
    int Carried = 0;
    int FullTable = 0;
};

struct Input {
    std::string Number;
    std::int32_t SourceBase;
    std::int32_t TargetBase;
    std::int32_t Precision;
};

inline std::string PieceText(std::int64_t digit) {
    return digit >= 10 && digit <= 15 ? std::string(1, Digits[digit]) : std::to_string(digit);
}

inline int ValueOf(char c) {
    return c <= '9' ? c - '0' : (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// The result text, or Fault::Number's refusal, as the conversion should give it: an integer part
// beyond 2^63 - 1 is refused for bases from 2 up, and a fraction that rounds up to 1 or more
// carries its whole part into the integer part there; bases below 2 wrap modulo 2^64.
inline ConvertOutcome Reference(const Input& in, Coverage& coverage) {
    const std::size_t separator = in.Number.find_first_of(",.");
    const std::string integerText = in.Number.substr(0, separator);
    const std::string fractionText =
        separator == std::string::npos ? std::string() : in.Number.substr(separator + 1);
    const auto refuse = [&] {
        ++coverage.Refused;
        return ConvertOutcome{ConvertFault::Number, {}};
    };

    // Horner's scheme with the compiler's overflow-checked arithmetic: the first step beyond
    // 2^63 - 1 is seen exactly, leading zeros keep the value 0.
    std::uint64_t integer = 0;
    if (in.SourceBase >= 2) {
        std::int64_t exact = 0;
        for (const char c : integerText) {
            if (__builtin_mul_overflow(exact, std::int64_t{in.SourceBase}, &exact) ||
                __builtin_add_overflow(exact, std::int64_t{ValueOf(c)}, &exact)) {
                return refuse();
            }
        }
        integer = static_cast<std::uint64_t>(exact);
    } else {
        for (const char c : integerText) {
            integer =
                integer * static_cast<std::uint64_t>(static_cast<std::int64_t>(in.SourceBase)) +
                static_cast<std::uint64_t>(ValueOf(c));
        }
    }
    auto value = static_cast<std::int64_t>(integer);

    volatile long double base = in.SourceBase;
    long double weight = 1.0L / base;
    long double fraction = 0.0L;
    for (const char c : fractionText) {
        const long double term = static_cast<long double>(ValueOf(c)) * weight;
        fraction = fraction + term;
        weight = weight / base;
    }
    if (in.SourceBase >= 2) {
        const auto whole = static_cast<std::int64_t>(fraction);
        if (__builtin_add_overflow(value, whole, &value)) {
            return refuse();
        }
        coverage.Carried += whole != 0 ? 1 : 0;
        fraction = fraction - static_cast<long double>(whole);
    }

    std::string reversed;
    std::int32_t pieces = 1;
    while (value >= in.TargetBase) {
        reversed += Digits[value % in.TargetBase];
        value /= in.TargetBase;
        ++pieces;
    }
    std::string text = PieceText(value) + std::string(reversed.rbegin(), reversed.rend());
    if (fraction != 0.0L) {
        text += ',';
        ++pieces;
        const volatile long double target = in.TargetBase;
        for (std::int32_t i = 1; fraction != 0.0L && i <= in.Precision && pieces < Pieces; ++i) {
            fraction = fraction * target;
            const auto digit = static_cast<std::int64_t>(fraction);
            text += PieceText(digit);
            ++pieces;
            fraction = fraction - static_cast<long double>(digit);
        }
    }
    coverage.FullTable += pieces == Pieces ? 1 : 0;
    return {ConvertFault::None, text};
}

class InputSource {
public:
    explicit InputSource(std::uint64_t seed) : random_(seed) {}

    // Mostly ordinary inputs; also source bases outside 2 to 16, precisions that fill the table
    // of pieces, long runs of the largest digit.
    Input Next() {
        Input in;
        in.SourceBase = SourceBase();
        in.TargetBase = static_cast<std::int32_t>(Between(2, 16));
        in.Precision = Precision();
        in.Number = Number(in.SourceBase);
        return in;
    }

    // A precision of 0 to 90, now and then one that fills the table of pieces.
    std::int32_t Precision() {
        return Below(300) == 0 ? static_cast<std::int32_t>(Between(9900, 10100))
                               : static_cast<std::int32_t>(Between(0, 90));
    }

    // A number whose every digit passes the check in the source base.
    std::string Number(std::int32_t sourceBase) {
        const int largest = sourceBase < 2 ? 1 : (sourceBase > 16 ? 15 : sourceBase - 1);
        std::string number = DigitRun(largest, Below(4) == 0 ? Between(15, 25) : Between(0, 6));
        if (Below(8) != 0) {
            number += Below(2) == 0 ? ',' : '.';
            if (Below(3) == 0) {
                number += std::string(static_cast<std::size_t>(Between(10, 70)),
                                      Digits[largest]); // may round up to 1 and carry
            }
            number += DigitRun(largest, Between(0, 40));
        }
        return number;
    }

    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + Below(high - low + 1);
    }

private:
    std::int64_t Below(std::int64_t n) {
        return static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(n));
    }
    // Mostly the ordinary bases; also those above 16 (every digit passes) and below 2 (digits 0
    // and 1 pass), which the checks let through.
    std::int32_t SourceBase() {
        switch (Below(10)) {
        case 0:
            return static_cast<std::int32_t>(Between(17, 40));
        case 1: {
            const auto base = static_cast<std::int32_t>(Between(-16, 1));
            return base == 0 ? 1 : base;
        }
        default:
            return static_cast<std::int32_t>(Between(2, 16));
        }
    }

    std::string DigitRun(int largest, std::int64_t length) {
        std::string run;
        for (std::int64_t i = 0; i < length; ++i) {
            const auto digit = Below(3) == 0 ? largest : Between(0, largest);
            run += Below(2) == 0 ? Digits[digit] : LowerDigits[digit];
        }
        return run;
    }

    std::mt19937_64 random_;
};

} // namespace conversion_reference

#endif
