/*
 * Runs whole conversions through ConvertFieldTexts, from the texts of four fields to the text of
 * the answer. A conversion can end in three ways, and the tests are split along them: a result
 * text, a ConvertFault carried in the outcome, or an exception that passes through to the caller.
 * The tables hold one conversion per row, and the row's name goes into the trace so that a failure
 * inside the loop can be placed. Two further tests cover the limit on the length of a result and
 * the defaults for empty fields.
 */
#include "engine/ConvertPipeline.h"

#include "runtime/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

struct ConversionCase {
    const char* Name;
    ConvertFields Fields; // number, source base, target base, precision
    // Either the converted text or the message of a fault, so that a refused number such as G in
    // base 17 can stand in the same table.
    std::string Result;
};

TEST(ConvertFieldTexts, ConvertsWholeNumbers) {
    // The digits are cut from the stored binary value, not from the decimal text: 3,14 is held
    // slightly below itself and gives 3,13999 at five places. The fraction ends early once nothing
    // is left, so 12,5 gives 1100,1 at precision 4. Sixty nines round to 1 + 2^-63, and that small
    // rest keeps the comma and five zeros; nineteen nines round to exactly 1 and leave no comma.
    const ConversionCase cases[] = {
        {"the road of one conversion", {"12,5", "10", "2", "4"}, "1100,1"},
        {"precision 0 keeps the comma", {"12,5", "10", "2", "0"}, "1100,"},
        {"a point on input, a comma on output", {"5.25", "10", "2", "8"}, "101,01"},
        {"octal fraction", {"7,75", "8", "10", "10"}, "7,953125"},
        {"upper-case output", {"ff", "16", "16", "3"}, "FF"},
        {"a zero fraction gives no comma", {"5,00", "10", "2", "4"}, "101"},
        {"no integer digits", {",5", "10", "10", "3"}, "0,5"},
        {"cut, not rounded", {"0,1", "10", "2", "10"}, "0,0001100110"},
        {"the binary expansion of the nearest extended to 1/10",
         {"0,1", "10", "2", "80"},
         "0,0001100110011001100110011001100110011001100110011001100110011001101"},
        {"one tenth in hex", {"0,1", "10", "16", "20"}, "0,1999999999999999A"},
        {"one tenth back in decimal", {"0,1", "10", "10", "5"}, "0,1"},
        {"pi's first digits cut", {"3,14", "10", "10", "5"}, "3,13999"},
        {"weights divided step by step", {"0,0001", "10", "10", "8"}, "0,00009999"},
        {"extended digits, not exact ones",
         {"0,33", "10", "10", "25"},
         "0,3300000000000000000173472"},
        {"all fields empty", {"", "", "", ""}, "0"},
        {"target base with a leading zero", {"255", "10", "016", "0"}, "FF"},
        {"source base one: every weight is 1", {"101", "1", "10", ""}, "2"},
        {"source base with leading blanks", {"F", " 16", "10", ""}, "15"},
        {"source base in hex notation", {"F", "$10", "10", ""}, "15"},
        {"source base above 16 takes every digit", {"FF", "17", "10", ""}, "270"},
        {"G is no digit, whatever the base", {"G", "17", "10", ""}, "Вы ввели некорректное число!"},
        {"leading zeros never overflow",
         {"000000000000000000009223372036854775807", "10", "16", ""},
         "7FFFFFFFFFFFFFFF"},
        {"nineteen nines carry into the integer part",
         {"0,9999999999999999999", "10", "10", "5"},
         "1"},
        {"seventeen F carry", {"0,FFFFFFFFFFFFFFFFF", "16", "16", "5"}, "1"},
        {"sixty-five ones carry", {"0," + std::string(65, '1'), "2", "2", "5"}, "1"},
        {"sixty nines carry and leave 2^-63",
         {"0," + std::string(60, '9'), "10", "10", "5"},
         "1,00000"},
        {"a carry onto an integer part", {"41," + std::string(19, '9'), "10", "10", "5"}, "42"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ConvertOutcome outcome = ConvertFieldTexts(c.Fields);
        const std::string shown =
            outcome.Fault == ConvertFault::None ? outcome.ResultText : FaultMessage(outcome.Fault);
        EXPECT_EQ(shown, c.Result);
    }
}

struct FaultCase {
    const char* Name;
    ConvertFields Fields;
    ConvertFault Fault;
};

TEST(ConvertFieldTexts, ReportsTheFirstFailingCheck) {
    // The target base is judged first, then the precision, then the number, so 1A with target base
    // 17 reports the target base although the number is wrong too. A number is also refused for
    // its size: FFF in base 2147483647 has a leading term of 15 * 2147483647^2, about 6.9 * 10^19,
    // while the signed 64-bit range ends near 9.2 * 10^18.
    const FaultCase cases[] = {
        {"target base 1", {"", "", "1", ""}, ConvertFault::TargetBase},
        {"target base 17", {"", "", "17", ""}, ConvertFault::TargetBase},
        {"target base before the number", {"1A", "10", "17", ""}, ConvertFault::TargetBase},
        {"target base before the precision", {"1", "10", "0", "x"}, ConvertFault::TargetBase},
        {"precision with a comma", {"1", "10", "2", "1,5"}, ConvertFault::Precision},
        {"precision before the number", {"1A", "10", "2", "-1"}, ConvertFault::Precision},
        {"letter beyond the base", {"1A", "10", "2", "0"}, ConvertFault::Number},
        {"number check reads no invalid base for 0 and 1",
         {"1G", "abc", "2", "0"},
         ConvertFault::Number},
        {"two separators", {"1,2.3", "10", "2", "0"}, ConvertFault::Number},
        {"largest plus one", {"9223372036854775808", "10", "2", "0"}, ConvertFault::Number},
        {"hex sign bit", {"8000000000000000", "16", "10", "0"}, ConvertFault::Number},
        {"two to the sixty-four", {"10000000000000000", "16", "10", "0"}, ConvertFault::Number},
        {"few digits, huge base", {"FFF", "2147483647", "10", "0"}, ConvertFault::Number},
        {"carry past the largest value",
         {"9223372036854775807,9999999999999999999", "10", "10", "3"},
         ConvertFault::Number},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ConvertOutcome outcome = ConvertFieldTexts(c.Fields);
        EXPECT_EQ(outcome.Fault, c.Fault);
        // No partial result may stay behind, even when the refusal comes as late as a carry out of
        // the fraction.
        EXPECT_TRUE(outcome.ResultText.empty());
    }
}

TEST(ConvertFieldTexts, LetsConversionAndDivisionErrorsThrough) {
    // The number 1 passes its check without the source base being read, so abc raises its error
    // afterwards; 12 holds a digit of two or more, which makes the check itself read abc. Base 0
    // raises the division error even when the number has no fraction. The text 99999999999
    // consists of digits, so it gives no Precision fault, yet it is too large for the integer
    // type.
    const struct {
        const char* Name;
        ConvertFields Fields;
        const char* Message;
    } cases[] = {
        {"source base zero", {"1", "0", "10", ""}, "Floating point division by zero"},
        {"source base zero with a fraction",
         {"1,1", "0", "10", "3"},
         "Floating point division by zero"},
        {"source base no integer, read after the checks",
         {"1", "abc", "10", ""},
         "'abc' is not a valid integer value"},
        {"source base no integer, read by the number check",
         {"12", "abc", "10", ""},
         "'abc' is not a valid integer value"},
        {"precision beyond the integer range",
         {"1", "10", "10", "99999999999"},
         "'99999999999' is not a valid integer value"},
        {"target base beyond the integer range",
         {"1", "10", "99999999999", ""},
         "'99999999999' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ConvertFieldTexts(c.Fields);
            // ADD_FAILURE records the failure without throwing, so the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

TEST(ConvertFieldTexts, AResultNeverPassesTenThousandPieces) {
    // 0.5 in base 3 never ends; the largest precision still gives the 10000 pieces "0", ","
    // and 9998 ones.
    const ConvertOutcome outcome = ConvertFieldTexts({"0,5", "10", "3", "2147483647"});
    // A step takes 0.5 * 3 = 1.5, gives the digit 1 and leaves 0.5 again, so the fraction cannot
    // run out before the limit is met.
    EXPECT_EQ(outcome.ResultText, "0," + std::string(9998, '1'));
}

TEST(ApplyDefaults, FillsOnlyEmptyFields) {
    // A single blank counts as filled in: emptiness is judged by length, without trimming.
    ConvertFields fields{"", " ", "", "7"};
    ApplyDefaults(fields);
    EXPECT_EQ(fields.Number, "0");
    EXPECT_EQ(fields.SourceBase, " ");
    EXPECT_EQ(fields.TargetBase, "10");
    EXPECT_EQ(fields.Precision, "7");
}

} // namespace
