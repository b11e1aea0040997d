#pragma once

#include "runtime/Extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix::engine {

// One piece of a result: a digit's text or the comma. The longest is the decimal text of a signed
// 64-bit integer, so every piece is kept inside its cell and writing one allocates nothing.
class DigitPiece {
public:
    static constexpr std::size_t MaxSize = 20; // "-9223372036854775808"

    // User-provided, so that value-initialising a cell does not zero its characters: those past
    // size_ are never read.
    DigitPiece() {} // NOLINT(modernize-use-equals-default)
    DigitPiece& operator=(std::string_view text) {
        size_ = static_cast<std::uint8_t>(std::min(text.size(), MaxSize));
        std::copy_n(text.data(), size_, text_.data());
        return *this;
    }
    std::string_view Text() const { return {text_.data(), size_}; }

private:
    std::array<char, MaxSize> text_;
    std::uint8_t size_ = 0;
};

// The pieces of one result: cells 1 to LastIndex, each a digit's text or the comma.
// Cell 0 is never used. Every cell starts empty; storage grows only as far as cells are written,
// so a short result costs no more than its own pieces. Room for a usual result is taken at once.
class DigitCells {
public:
    static constexpr std::int32_t LastIndex = 10000;

    DigitCells() { cells_.reserve(UsualCells); }

    DigitPiece& operator[](std::int32_t index) {
        const auto at = static_cast<std::size_t>(index);
        if (at >= cells_.size()) {
            cells_.resize(at + 1);
        }
        return cells_[at];
    }
    const DigitPiece& operator[](std::int32_t index) const {
        const auto at = static_cast<std::size_t>(index);
        return at < cells_.size() ? cells_[at] : Empty;
    }

private:
    // The longest integer part (64 binary digits), the comma and a few dozen fraction digits.
    static constexpr std::size_t UsualCells = 96;
    static inline const DigitPiece Empty;
    std::vector<DigitPiece> cells_;
};

// "A"-"F" for 10 to 15, the decimal text for every other value.
DigitPiece DigitText(std::int64_t value);
// The same text written straight into a cell.
void WriteDigitText(DigitPiece& cell, std::int64_t value);

// The digit values of integerValue in targetBase, least significant first; returns their number
// (at least 1). A negative value skips the division and is its own one digit.
std::int32_t IntegerDigitValues(std::int64_t integerValue, std::int32_t targetBase,
                                std::array<std::int64_t, 64>& digits);

// Writes the digits of integerValue in targetBase into cells 1 to n, most significant first;
// returns n (at least 1).
std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase);

// How many fraction digits may follow the comma in cell digitCount: precision, but never more than
// the table has cells left.
inline std::int32_t FractionDigitRoom(std::int32_t digitCount, std::int32_t precision) {
    return std::min(precision, DigitCells::LastIndex - digitCount);
}

struct FractionDigitCount {
    std::int32_t Written = 0;
    bool FractionLeft = false; // the limit ended the digits before the fraction reached zero
};

// The digit loop below for a base of 2^bitsPerDigit (2, 4, 8 or 16) and a positive normal fraction
// x = significand * 2^(exponent - 63) below 1, the usual case, in integer operations: then each
// product by the base only adds to the exponent, the truncation and the fractional part are exact
// too, and the rest stays a normal number, so the digits are the significand's bits taken
// bitsPerDigit at a time, the same digits as the general loop gives.
template <typename WriteDigit>
FractionDigitCount ForEachBinaryFractionDigit(std::uint64_t significand, std::int32_t exponent,
                                              int bitsPerDigit, std::int32_t limit,
                                              WriteDigit& write) {
    std::int32_t written = 0;
    while (written < limit) {
        ++written;
        exponent += bitsPerDigit;
        if (exponent < 0) {
            write(std::int64_t{0});
            continue;
        }
        // The whole part has at most bitsPerDigit bits, and the rest moves to the top.
        write(static_cast<std::int64_t>(significand >> (63 - exponent)));
        const std::uint64_t rest = significand << (exponent + 1);
        if (rest == 0) {
            return {written, false};
        }
        const int shift = std::countl_zero(rest);
        significand = rest << shift;
        exponent = -1 - shift;
    }
    return {written, true};
}

// Hands each fraction digit of fractionValue in targetBase, at most limit of them, cut, not
// rounded, to write, stopping early when the fraction is exactly zero.
template <typename WriteDigit>
FractionDigitCount ForEachFractionDigit(runtime::Extended fractionValue, std::int32_t targetBase,
                                        std::int32_t limit, WriteDigit&& write) {
    const bool powerOfTwo =
        targetBase >= 2 && std::has_single_bit(static_cast<std::uint32_t>(targetBase));
    if (powerOfTwo && fractionValue.IsNormal() && !fractionValue.Negative() &&
        fractionValue.Exponent() < 0) {
        return ForEachBinaryFractionDigit(fractionValue.Significand(), fractionValue.Exponent(),
                                          std::countr_zero(static_cast<std::uint32_t>(targetBase)),
                                          limit, write);
    }
    const runtime::Extended base = runtime::Extended::FromInt64(targetBase);
    runtime::Extended x = fractionValue;
    std::int32_t written = 0;
    while (!x.IsZero() && written < limit) {
        // Digit and remaining fraction both come from the one rounded product.
        x = x * base;
        const std::int64_t digit = x.Trunc();
        write(digit);
        x = x.Frac();
        ++written;
    }
    return {written, !x.IsZero()};
}

// Writes at most precision fraction digits after cell digitCount, cut, not rounded, stopping
// early when the fraction is exactly zero or the table is full; returns the new piece count.
std::int32_t ConvertFractionPart(DigitCells& cells, std::int32_t digitCount,
                                 runtime::Extended fractionValue, std::int32_t targetBase,
                                 std::int32_t precision);

struct FractionDigits {
    std::int32_t DigitCount = 0; // the new piece count
    bool CutByTable = false;     // the table ended before the precision did, the fraction not zero
};

// The same, telling also whether the end of the table cut the digits short.
FractionDigits WriteFractionDigits(DigitCells& cells, std::int32_t digitCount,
                                   runtime::Extended fractionValue, std::int32_t targetBase,
                                   std::int32_t precision);

std::string JoinDigitCells(const DigitCells& cells, std::int32_t digitCount);

} // namespace radix::engine
