#pragma once

#include "runtime/Extended.h"

#include <algorithm>
#include <array>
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

// Writes the digits of integerValue in targetBase into cells 1 to n, most significant first;
// returns n (at least 1).
std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase);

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
