#include "exact/detail/BigDigits.h"

#include "runtime/DigitAlphabet.h"

#include <cstdint>
#include <vector>

namespace radix::exact::detail {

namespace {

// Below this many digits the plain loops win; the split is at LeafDigits * 2^j digits.
constexpr std::size_t LeafDigits = 512;

// Below this many bits a reciprocal comes from one plain division.
constexpr unsigned PlainReciprocalBits = 4096;

unsigned BitLength(const BigInt& value) {
    return value == 0 ? 0 : static_cast<unsigned>(msb(value)) + 1;
}

// floor(4^n / divisor) for a divisor of n bits, by Newton's iteration on the upper half: each
// step costs a few multiplications, which are subquadratic, where a long division is quadratic.
BigInt Reciprocal(const BigInt& divisor) {
    const unsigned bits = BitLength(divisor);
    BigInt whole = 1;
    whole <<= 2 * bits;
    if (bits <= PlainReciprocalBits) {
        return whole / divisor;
    }
    // From the reciprocal of the upper half (a relative error near 2^-half), one step squares the
    // error; the last units are then set right by the remainder.
    const unsigned half = bits / 2 + 32;
    const unsigned drop = bits - half;
    BigInt estimate = Reciprocal(divisor >> drop) << drop;
    const BigInt product = divisor * estimate;
    if (product <= whole) {
        estimate += (estimate * (whole - product)) >> (2 * bits);
    } else {
        estimate -= (estimate * (product - whole)) >> (2 * bits);
    }
    BigInt remainder = whole - divisor * estimate;
    while (remainder < 0) {
        --estimate;
        remainder += divisor;
    }
    while (remainder >= divisor) {
        ++estimate;
        remainder -= divisor;
    }
    return estimate;
}

// base^(LeafDigits * 2^j), each made once per call by squaring the one before, with its
// reciprocal when a division by it is asked for.
class PowerLadder {
public:
    explicit PowerLadder(unsigned base) : base_(base) {}

    static std::size_t Digits(std::size_t rung) { return LeafDigits << rung; }

    const BigInt& Rung(std::size_t rung) {
        while (rungs_.size() <= rung) {
            rungs_.push_back(rungs_.empty() ? BigInt(pow(BigInt(base_), LeafDigits))
                                            : BigInt(rungs_.back() * rungs_.back()));
        }
        return rungs_[rung];
    }

    // quotient and remainder of a value below the square of the rung, divided by the rung.
    void Divide(const BigInt& value, std::size_t rung, BigInt& quotient, BigInt& remainder) {
        const BigInt& divisor = Rung(rung);
        if (reciprocals_.size() <= rung) {
            reciprocals_.resize(rung + 1);
        }
        if (reciprocals_[rung] == 0) {
            reciprocals_[rung] = Reciprocal(divisor);
        }
        // Barrett's estimate from the upper bits only, so that both factors are of the divisor's
        // size; it falls short of the quotient by at most 2.
        const unsigned bits = BitLength(divisor);
        quotient = ((value >> (bits - 1)) * reciprocals_[rung]) >> (bits + 1);
        remainder = value - quotient * divisor;
        while (remainder >= divisor) {
            ++quotient;
            remainder -= divisor;
        }
    }

private:
    unsigned base_;
    std::vector<BigInt> rungs_;
    std::vector<BigInt> reciprocals_;
};

// The largest power of the base that fits in 64 bits, and its exponent.
struct Word {
    std::uint64_t Power = 1;
    std::size_t Digits = 0;
};

Word LargestWord(unsigned base) {
    Word word;
    while (word.Power <= UINT64_MAX / base) {
        word.Power *= base;
        ++word.Digits;
    }
    return word;
}

BigInt ReadShort(std::string_view digits, unsigned base) {
    const Word word = LargestWord(base);
    BigInt value = 0;
    std::size_t at = 0;
    while (at < digits.size()) {
        const std::size_t take = std::min(word.Digits, digits.size() - at);
        std::uint64_t chunk = 0;
        std::uint64_t scale = 1;
        for (std::size_t i = 0; i < take; ++i) {
            chunk =
                chunk * base + static_cast<std::uint64_t>(runtime::HexDigitValue(digits[at + i]));
            scale *= base;
        }
        value = value * scale + chunk;
        at += take;
    }
    return value;
}

BigInt ReadRange(std::string_view digits, unsigned base, PowerLadder& ladder) {
    if (digits.size() <= 2 * LeafDigits) {
        return ReadShort(digits, base);
    }
    std::size_t rung = 0;
    while (PowerLadder::Digits(rung + 1) < digits.size()) {
        ++rung;
    }
    const std::size_t lowDigits = PowerLadder::Digits(rung);
    const std::size_t split = digits.size() - lowDigits;
    BigInt high = ReadRange(digits.substr(0, split), base, ladder);
    return high * ladder.Rung(rung) + ReadRange(digits.substr(split), base, ladder);
}

void AppendPadded(std::string& out, std::string_view digits, std::size_t width) {
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out.append(digits);
}

// Word by word from the low end: each step divides by one 64-bit power of the base.
void WriteShort(BigInt value, unsigned base, std::size_t width, std::string& out) {
    static constexpr char Alphabet[] = "0123456789ABCDEF";
    const Word word = LargestWord(base);
    std::string reversed;
    BigInt quotient;
    BigInt remainder;
    while (value != 0) {
        divide_qr(value, BigInt(word.Power), quotient, remainder);
        auto chunk = static_cast<std::uint64_t>(remainder);
        value.swap(quotient);
        for (std::size_t i = 0; i < word.Digits && (chunk != 0 || value != 0); ++i) {
            reversed.push_back(Alphabet[chunk % base]);
            chunk /= base;
        }
    }
    const std::string digits(reversed.rbegin(), reversed.rend());
    AppendPadded(out, digits.empty() && width == 0 ? std::string_view("0") : digits, width);
}

void WriteRange(const BigInt& value, unsigned base, std::size_t width, PowerLadder& ladder,
                std::string& out) {
    if (value < ladder.Rung(1)) {
        WriteShort(value, base, width, out);
        return;
    }
    std::size_t rung = 1;
    while (ladder.Rung(rung + 1) <= value) {
        ++rung;
    }
    BigInt high;
    BigInt low;
    ladder.Divide(value, rung, high, low);
    const std::size_t lowDigits = PowerLadder::Digits(rung);
    WriteRange(high, base, width > lowDigits ? width - lowDigits : 0, ladder, out);
    WriteRange(low, base, lowDigits, ladder, out);
}

} // namespace

BigInt ReadDigits(std::string_view digits, unsigned base) {
    PowerLadder ladder(base);
    return ReadRange(digits, base, ladder);
}

std::string WriteDigits(const BigInt& value, unsigned base, std::size_t width) {
    PowerLadder ladder(base);
    std::string out;
    WriteRange(value, base, width, ladder, out);
    return out;
}

} // namespace radix::exact::detail
