// A number taken a piece at a time gives the check's answer and the value that the whole text
// gives; the expected values are derived by hand.
#include "engine/NumberFold.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using radix::engine::NumberFold;
using radix::runtime::Extended;

constexpr std::int64_t Largest = 0x7FFFFFFFFFFFFFFF;

struct FoldCase {
    const char* Name;
    std::string Text;
    std::int32_t Base;
    bool Passes;
    std::optional<std::int64_t> IntegerValue; // checked only when the text passes
    Extended FractionValue;
};

// The text whole, one character at a time, and split after its first third.
std::vector<std::vector<std::string>> Splits(const std::string& text) {
    std::vector<std::string> characters;
    for (const char c : text) {
        characters.emplace_back(1, c);
    }
    const std::size_t third = text.size() / 3;
    return {{text}, characters, {text.substr(0, third), "", text.substr(third)}};
}

TEST(NumberFold, GivesTheWholeTextsAnswerInAnyPieces) {
    const Extended zero;
    const Extended half = Extended::FromBits(false, 16382, 0x8000000000000000u);
    const Extended one = Extended::FromBits(false, 16383, 0x8000000000000000u);
    const Extended tenth = Extended::FromBits(false, 16379, 0xCCCCCCCCCCCCCCCDu);
    const FoldCase cases[] = {
        {"empty", "", 10, true, 0, zero},
        {"the example", "12,5", 10, true, 12, half},
        {"a point", "5.25", 10, true, 5, Extended::FromBits(false, 16381, 0x8000000000000000u)},
        {"upper and lower hex", "Ff,8", 16, true, 255, half},
        {"75 in base 8 is 61/64", "0,75", 8, true, 0,
         Extended::FromBits(false, 16382, 0xF400000000000000u)},
        {"one tenth rounds up", ",1", 10, true, 0, tenth},
        {"a separator last", "5,", 10, true, 5, zero},
        {"largest integer", "9223372036854775807", 10, true, Largest, zero},
        {"27 leading zeros", "0000000000000000000000000001", 10, true, 1, zero},
        {"sixty-three ones", std::string(63, '1'), 2, true, Largest, zero},
        {"largest plus one", "9223372036854775808", 10, true, std::nullopt, zero},
        {"sixty-four ones", std::string(64, '1'), 2, true, std::nullopt, zero},
        {"seventeen F round up to one", "0," + std::string(17, 'F'), 16, true, 0, one},
        {"sixty 9 give one plus 2^-63", "0," + std::string(60, '9'), 10, true, 0,
         Extended::FromBits(false, 16383, 0x8000000000000001u)},
        // 16^-k is exact; the first sixteen digits sum to 0x8888888888888888 * 2^-67, the
        // seventeenth adds a tie that stays on the even significand, the rest less.
        {"a long fraction underflows quietly", "0," + std::string(20000, '1'), 16, true, 0,
         Extended::FromBits(false, 16383 - 4, 0x8888888888888888u)},
        {"a digit of the base", "12", 2, false, {}, zero},
        {"a digit above the base after the separator", "1,9", 8, false, {}, zero},
        {"two separators", "1,2.3", 10, false, {}, zero},
        {"a separator at both ends", ",5,", 10, false, {}, zero},
        {"a sign", "-1", 10, false, {}, zero},
        {"a blank at the end", "1 ", 10, false, {}, zero},
        {"a letter past F", "1G", 16, false, {}, zero},
        {"a refused character far along", std::string(30000, '1') + "x", 2, false, {}, zero},
    };
    for (const FoldCase& c : cases) {
        for (const std::vector<std::string>& pieces : Splits(c.Text)) {
            SCOPED_TRACE(std::string(c.Name) + " in " + std::to_string(pieces.size()) + " pieces");
            NumberFold fold(c.Base);
            // A number before it must leave nothing behind.
            fold.Take("7,7");
            fold.Start();
            for (const std::string& piece : pieces) {
                fold.Take(piece);
            }
            ASSERT_EQ(fold.Passed(), c.Passes);
            if (!c.Passes) {
                continue;
            }
            EXPECT_EQ(fold.IntegerValue(), c.IntegerValue);
            const Extended value = fold.FractionValue();
            EXPECT_TRUE(SameBits(value, c.FractionValue))
                << "got exponent " << value.BiasedExponent() << " significand " << std::hex
                << value.Significand();
        }
    }
}

} // namespace
