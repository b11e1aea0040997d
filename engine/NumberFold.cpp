#include "engine/NumberFold.h"

#include "runtime/DigitAlphabet.h"

#include <array>

namespace radix::engine {

namespace {

// The digits 0 to 15 as extended numbers, converted once.
const std::array<runtime::Extended, 16> DigitValues = [] {
    std::array<runtime::Extended, 16> values;
    for (std::size_t digit = 0; digit < values.size(); ++digit) {
        values[digit] = runtime::Extended::FromInt64(static_cast<std::int64_t>(digit));
    }
    return values;
}();

bool IsSeparator(char c) {
    return c == ',' || c == '.';
}

// How many digits in the base give a value of at most 2^63 - 1, whatever the digits.
int SafeIntegerDigits(std::uint64_t base) {
    int digits = 1;
    for (std::uint64_t largest = base - 1;
         largest <= (NumberFold::LargestIntegerValue - (base - 1)) / base;
         largest = largest * base + (base - 1)) {
        ++digits;
    }
    return digits;
}

} // namespace

FractionTerms::FractionTerms(std::int32_t sourceBase)
    : base_(static_cast<std::size_t>(sourceBase)),
      baseValue_(runtime::Extended::FromInt64(sourceBase)),
      nextWeight_(runtime::Extended::FromInt64(1) / baseValue_) {}

runtime::Extended FractionTerms::Grown(std::uint64_t index, int digit) {
    while (!nextWeight_.IsZero() && places_ <= index) {
        for (std::size_t d = 0; d < base_; ++d) {
            terms_.push_back(DigitValues[d] * nextWeight_);
        }
        ++places_;
        nextWeight_ = nextWeight_ / baseValue_;
    }
    return index < places_ ? terms_[Position(index, digit)] : runtime::Extended();
}

NumberFold::NumberFold(std::int32_t sourceBase)
    : base_(static_cast<std::uint64_t>(sourceBase)), safeIntegerDigits_(SafeIntegerDigits(base_)),
      terms_(sourceBase) {}

void NumberFold::Start() {
    failed_ = false;
    separatorSeen_ = false;
    integerTooLarge_ = false;
    integerDigits_ = 0;
    integer_ = 0;
    fraction_ = runtime::Extended();
    fractionDigits_ = 0;
}

void NumberFold::Take(std::string_view piece) {
    const char* next = piece.data();
    const char* const end = next + piece.size();
    if (!separatorSeen_) {
        next = TakeIntegerPart(next, end);
    }
    TakeFractionPart(next, end);
}

// The loops keep the state in locals: stores through the characters' type could otherwise alias
// it and cost a reload per character.
const char* NumberFold::TakeIntegerPart(const char* next, const char* const end) {
    std::uint64_t value = integer_;
    int digits = integerDigits_;
    bool tooLarge = integerTooLarge_;
    bool failed = failed_;
    for (; next != end; ++next) {
        const int digit = runtime::HexDigitValue(*next);
        // -1, for a character outside the digit alphabet, converts to the largest unsigned value.
        if (static_cast<std::uint64_t>(digit) < base_) {
            // Horner's rule from the first digit gives the exact value that the place weights
            // give from the last. So few digits cannot pass 2^63 - 1; beyond them, the first step
            // that does refuses the number.
            if (digits < safeIntegerDigits_) {
                ++digits;
                value = value * base_ + static_cast<std::uint64_t>(digit);
            } else {
                tooLarge =
                    tooLarge || __builtin_mul_overflow(value, base_, &value) ||
                    __builtin_add_overflow(value, static_cast<std::uint64_t>(digit), &value) ||
                    value > LargestIntegerValue;
            }
        } else if (digit >= 0 || !IsSeparator(*next)) {
            failed = true; // a digit of the base or above, or no digit at all
        } else {
            separatorSeen_ = true;
            ++next;
            break;
        }
    }
    integer_ = value;
    integerDigits_ = digits;
    integerTooLarge_ = tooLarge;
    failed_ = failed;
    return next;
}

void NumberFold::TakeFractionPart(const char* next, const char* const end) {
    runtime::Extended fraction = fraction_;
    std::uint64_t place = fractionDigits_;
    bool failed = failed_;
    for (; next != end; ++next) {
        const int digit = runtime::HexDigitValue(*next);
        if (static_cast<std::uint64_t>(digit) >= base_) {
            failed = true; // a digit of the base or above, a second separator or no digit at all
            continue;
        }
        // A zero digit, or any digit past the places the weights reach, adds +0 to a sum that is
        // never negative, which changes no bit of it; the first term added to +0 is that term
        // itself. A refused number's value is never used, so it is no longer built.
        if (digit != 0 && !failed) {
            const runtime::Extended term = terms_.At(place, digit);
            if (!term.IsZero()) {
                fraction = fraction.IsZero() ? term : fraction + term;
            }
        }
        ++place;
    }
    fraction_ = fraction;
    fractionDigits_ = place;
    failed_ = failed;
}

std::optional<std::int64_t> NumberFold::IntegerValue() const {
    if (integerTooLarge_) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(integer_);
}

} // namespace radix::engine
