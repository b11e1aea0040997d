#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <vector>

// The pieces of one result: cells 1 to LastIndex, each a digit's text or the comma.
// Cell 0 is never used. Every cell starts empty; storage grows only as far as cells are written,
// so a short result costs no more than its own pieces.
class DigitCells {
public:
    static constexpr std::int32_t LastIndex = 10000;

    std::string& operator[](std::int32_t index) {
        const auto at = static_cast<std::size_t>(index);
        if (at >= cells_.size()) {
            cells_.resize(at + 1);
        }
        return cells_[at];
    }
    const std::string& operator[](std::int32_t index) const {
        const auto at = static_cast<std::size_t>(index);
        return at < cells_.size() ? cells_[at] : Empty;
    }

private:
    static inline const std::string Empty;
    std::vector<std::string> cells_;
};

// "A"-"F" for 10 to 15, the decimal text for every other value.
std::string DigitText(std::int64_t value);

// Writes the digits of integerValue in targetBase into cells 1 to n, most significant first;
// returns n (at least 1).
std::int32_t ConvertIntegerPart(DigitCells& cells, std::int64_t integerValue,
                                std::int32_t targetBase);

// Writes at most precision fraction digits after cell digitCount, cut, not rounded, stopping
// early when the fraction is exactly zero or the table is full; returns the new piece count.
std::int32_t ConvertFractionPart(DigitCells& cells, std::int32_t digitCount, Extended fractionValue,
                                 std::int32_t targetBase, std::int32_t precision);

std::string JoinDigitCells(const DigitCells& cells, std::int32_t digitCount);
