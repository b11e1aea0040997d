#pragma once

#include "runtime/Extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace radix::engine {

// What each digit adds to the fraction at each place: the digit times the place weight, rounded.
// The first weight is 1 divided by the base, each next one the one before divided by the base
// again, each quotient rounded. They are the same in every number of a run, so each is computed
// once, when a number first reaches its place. They stop where the weight reaches zero, below
// which a digit adds nothing, so how many there are depends on the base alone (in base 16 about
// 4,100 places of 16 digits, 1 MB).
class FractionTerms {
public:
    // A base from 2 to 16.
    explicit FractionTerms(std::int32_t sourceBase);

    // The term of a digit below the base at place index (0 for the first digit after the
    // separator); zero from where the weights underflowed.
    runtime::Extended At(std::uint64_t index, int digit) {
        return index < places_ ? terms_[Position(index, digit)] : Grown(index, digit);
    }

private:
    std::size_t Position(std::uint64_t index, int digit) const {
        return static_cast<std::size_t>(index) * base_ + static_cast<std::size_t>(digit);
    }
    runtime::Extended Grown(std::uint64_t index, int digit);

    std::size_t base_;
    runtime::Extended baseValue_;
    runtime::Extended nextWeight_; // the weight of the first place not in terms_ yet
    std::vector<runtime::Extended> terms_;
    std::uint64_t places_ = 0; // the places in terms_
};

// A number's text taken a piece at a time, for input that need not fit in memory: the number
// check applied to each character as it arrives and the value built digit by digit, with the
// results that CheckNumberText, SplitNumberText, IntegerPartValue and FractionPartValue give for
// the whole text. It holds the same few values whatever the text's length. The source base is
// already read and lies from 2 to 16 (the converter checks it before any number), so no character
// can make the check throw.
class NumberFold {
public:
    static constexpr std::uint64_t LargestIntegerValue = 0x7FFFFFFFFFFFFFFFu; // 2^63 - 1

    explicit NumberFold(std::int32_t sourceBase);

    // Forgets the number taken so far: the next piece starts a new number.
    void Start();
    // The next characters of the number.
    void Take(std::string_view piece);

    // The number check's answer for the characters taken so far.
    bool Passed() const { return !failed_; }
    // The exact integer part; nothing when it passes 2^63 - 1. Meaningful only when Passed.
    std::optional<std::int64_t> IntegerValue() const;
    // The fraction digits summed as FractionPartValue sums them. Meaningful only when Passed.
    runtime::Extended FractionValue() const { return fraction_; }

private:
    // Takes the characters up to the first separator and the separator itself; returns the
    // first character after them.
    const char* TakeIntegerPart(const char* next, const char* end);
    void TakeFractionPart(const char* next, const char* end);

    std::uint64_t base_;
    int safeIntegerDigits_; // integer digits that cannot pass 2^63 - 1, whatever they are
    FractionTerms terms_;
    bool failed_ = false;
    bool separatorSeen_ = false;
    bool integerTooLarge_ = false;
    int integerDigits_ = 0; // integer digits taken so far, up to safeIntegerDigits_
    std::uint64_t integer_ = 0;
    runtime::Extended fraction_;
    std::uint64_t fractionDigits_ = 0; // fraction digits taken so far, which no line can wrap
};

} // namespace radix::engine
