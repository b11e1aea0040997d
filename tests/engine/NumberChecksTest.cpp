/*
 * Pins down which field texts the checks accept, before any value is computed from them. A check
 * answers with true or false for a text it can judge, and raises EConvertError when it must read
 * an integer and the text does not give one. The checks differ in how strictly they read: target
 * base and precision take plain digits, while the source base takes the wider forms of an integer
 * text. The number check depends on the source base and reads it only when a digit requires it.
 */
#include "engine/NumberChecks.h"

#include "runtime/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

struct TextCase {
    const char* Text;
    bool Passes;
};

TEST(IsAllDigits, AcceptsOnlyDecimalDigits) {
    // The empty text passes because it holds no character to refuse. The slash and the colon are
    // the ASCII neighbours of 0 and 9, so they catch a range that is one too wide at either end.
    const TextCase cases[] = {
        {"", true},     {"0123456789", true}, {"12a", false},  {" 1", false}, {"+1", false},
        {"1,0", false}, {"1\xD0\x96", false}, {"\xC6", false}, {"/", false},  {":", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(IsAllDigits(c.Text), c.Passes) << "text '" << c.Text << "'";
    }
}

TEST(CheckTargetBase, PassesTwoToSixteenAndTheEmptyText) {
    // Digits come first, then the range, so $10 is refused here although CheckSourceBase accepts
    // it as 16. Leading zeros do not matter: 016 is sixteen.
    const TextCase cases[] = {
        {"2", true},   {"16", true},  {"02", true},   {"016", true},  {"", true},
        {"0", false},  {"1", false},  {"17", false},  {"00", false},  {"1A", false},
        {"-2", false}, {" 2", false}, {"1,0", false}, {"$10", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CheckTargetBase(c.Text), c.Passes) << "text '" << c.Text << "'";
    }
}

TEST(CheckTargetBase, DigitsBeyondTheIntegerRangeRaiseTheConversionError) {
    EXPECT_THROW(
        {
            try {
                CheckTargetBase("99999999999");
            } catch (const EConvertError& error) {
                EXPECT_EQ(error.Message(), "'99999999999' is not a valid integer value");
                // Thrown again so that the surrounding EXPECT_THROW sees it; this way both the
                // type and the message are tested.
                throw;
            }
        },
        EConvertError);
}

TEST(CheckSourceBase, PassesTwoToSixteenInAnyFormStrToIntReads) {
    // $11 is 17 and so just out of range. $ffffffff must give false and not the conversion error:
    // it reads as an integer, but as none from 2 to 16.
    const TextCase cases[] = {
        {"2", true},           {"16", true},           {" 16", true},  {"$10", true},
        {"0x2", true},         {"+8", true},           {"0", false},   {"1", false},
        {"17", false},         {"-2", false},          {"$11", false}, {"$ffffffff", false},
        {"2147483647", false}, {"-2147483648", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CheckSourceBase(c.Text), c.Passes) << "text '" << c.Text << "'";
    }
}

TEST(CheckSourceBase, ATextThatIsNoIntegerRaisesTheConversionError) {
    // A blank after the digits makes the text unreadable, while the blank before them in the test
    // above is skipped.
    for (const char* text : {"", "abc", "16 ", "\xD0\x96"}) {
        EXPECT_THROW(CheckSourceBase(text), EConvertError) << "text '" << text << "'";
    }
}

TEST(CheckPrecision, PassesDigitsOfAnyLength) {
    // Twelve digits pass although they exceed a 32-bit integer; the size is not judged here, so a
    // caller that converts the text must expect the error.
    const TextCase cases[] = {
        {"", true},     {"0", true},   {"7", true},   {"123456789012", true},
        {"1,5", false}, {"-1", false}, {" 3", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CheckPrecision(c.Text), c.Passes) << "text '" << c.Text << "'";
    }
}

struct NumberCase {
    const char* SourceBase;
    const char* Number;
    bool Passes;
};

TEST(CheckNumberText, JudgesDigitsSeparatorsAndTheSourceBase) {
    // The digits 0 and 1 pass in whatever base is given, even 0, -5 or abc, while 2 needs a base
    // above it. At most one separator may occur, and it may stand first, last or alone.
    const NumberCase cases[] = {
        {"10", "0", true},     {"10", "19", true},     {"10", "19,5", true},
        {"10", "19.5", true},  {"10", ",5", true},     {"10", "5,", true},
        {"10", ",", true},     {"10", ".", true},      {"10", "", true},
        {"10", "1A", false},   {"10", "1,2,3", false}, {"10", "1.2,3", false},
        {"10", "1..2", false}, {"10", "-1", false},    {"10", " 1", false},
        {"10", "1 ", false},   {"10", "9", true},      {"10", "A", false},
        {"2", "101,01", true}, {"2", "102", false},    {"16", "FF,ff", true},
        {"16", "fA.0c", true}, {"17", "FF", true},     {"17", "G", false},
        {"0", "1,1", true},    {"0", "0", true},       {"0", "2", false},
        {"1", "1,1", true},    {"1", "0", true},       {"1", "2", false},
        {"-5", "1,1", true},   {"-5", "0", true},      {"-5", "2", false},
        {" 16", "F", true},    {"$10", "F", true},     {"abc", "101", true},
        {"abc", "1,0", true},  {"abc", "1G", false},   {"10", "1\xD0\x96", false},
    };
    for (const NumberCase& c : cases) {
        // The number goes in first and the base second, the reverse of the row's order; both are
        // texts, so a swap would still compile.
        EXPECT_EQ(CheckNumberText(c.Number, c.SourceBase), c.Passes)
            << "number '" << c.Number << "' in base '" << c.SourceBase << "'";
    }
}

TEST(CheckNumberText, ReadsAnInvalidSourceBaseAtTheFirstDigitOfTwoOrMore) {
    // Neither the G nor the second comma ends the scan: the 2 behind it is still reached and makes
    // the check read abc, so the error wins over a plain refusal.
    for (const char* number : {"12", "G2", "1,0,2"}) {
        SCOPED_TRACE(number);
        try {
            CheckNumberText(number, "abc");
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'abc' is not a valid integer value");
        }
    }
}

} // namespace
