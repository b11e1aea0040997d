// The convert command in the window, each row's fields set and its previous result kept: defaults,
// the first failed check with its box and focus move, the exception paths and the result; one
// conversion's road end to end is in the scenario table.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

namespace {

// The first four texts are typed in before the command, the rest is what has to be found after it.
// An empty input stands for a field left blank, which the command fills with its default.
struct ConvertCase {
    const char* Name;
    const char* Number;
    const char* SourceBase;
    const char* TargetBase;
    const char* Precision;
    // Afterwards:
    const char* Fields[4]; // Edit1 to Edit4
    // "previous" where a check fails, as the old result is then kept.
    const char* Result;    // Edit5's text
    const char* Box;       // the one box's text, or "" for none
    const char* Focus;     // "" when the focus stays on the convert button
};

void PrintTo(const ConvertCase& row, std::ostream* out) {
    *out << row.Name;
}

class ConvertCommandTest : public WindowTest, public ::testing::WithParamInterface<ConvertCase> {};

// Used by several rows, so that a change of wording is made in one place.
const char* const TargetMessage = "Вы ввели некорректную систему счисления переведённого числа!";
const char* const NumberMessage = "Вы ввели некорректное число!";

} // namespace

TEST_P(ConvertCommandTest, FieldsBoxAndFocusAfterTheCommand) {
    const ConvertCase& c = GetParam();
    LineEditOf(form->Edit1).setText(c.Number);
    LineEditOf(form->Edit2).setText(c.SourceBase);
    LineEditOf(form->Edit3).setText(c.TargetBase);
    LineEditOf(form->Edit4).setText(c.Precision);
    // A text that no conversion can produce, so a kept result can be told from one written anew.
    LineEditOf(form->Edit5).setText("previous");
    Click(form->Button17);
    // In the same order as the row's Fields, since the loop pairs the two by index.
    const TEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(fields[index]->Text(), c.Fields[index]) << fields[index]->Name();
    }
    EXPECT_EQ(form->Edit5->Text(), c.Result);
    // The result field is enabled at the end whether the conversion succeeded or a check refused
    // it; only an exception leaves it disabled, as the exception test shows.
    EXPECT_TRUE(form->Edit5->Enabled());
    // Wrapped in a string to test the contents; comparing the pointers would say nothing about the
    // text.
    if (std::string(c.Box).empty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        // Stops the test here if there is no box, as the lines below read the first element.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Kind, TBoxKind::Error);
        EXPECT_EQ(boxes[0].Caption, "Error");
        EXPECT_EQ(boxes[0].Text, c.Box);
    }
    // A failed check moves the focus to the field at fault; otherwise it stays on the button that
    // was clicked.
    EXPECT_EQ(FocusName(), std::string(c.Focus).empty() ? "Button17" : c.Focus);
}

// The target base is checked before the number: 1A in base 10 with target 17 reports only the
// target. 12,5 is 1100,1 in base 2, and with precision 4 no zeros are added behind it; precision 0
// leaves the separator, 1100,. The integer part may reach 2^63 - 1, which is 7FFFFFFFFFFFFFFF, and
// one more is refused. Base 1 is let through as a source: each power of 1 is 1, so 101 gives 1 + 0
// + 1 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCommandTest,
    ::testing::Values(
        ConvertCase{"AllEmpty", "", "", "", "", {"0", "10", "10", "0"}, "0", "", ""},
        ConvertCase{"TargetBaseOne",
                    "",
                    "",
                    "1",
                    "",
                    {"0", "10", "1", "0"},
                    "previous",
                    TargetMessage,
                    "Edit3"},
        ConvertCase{"TargetBaseSeventeen",
                    "",
                    "",
                    "17",
                    "",
                    {"0", "10", "17", "0"},
                    "previous",
                    TargetMessage,
                    "Edit3"},
        ConvertCase{"TargetBaseWithLeadingZero",
                    "255",
                    "10",
                    "016",
                    "",
                    {"255", "10", "016", "0"},
                    "FF",
                    "",
                    ""},
        ConvertCase{"WrongTargetHidesWrongNumber",
                    "1A",
                    "10",
                    "17",
                    "",
                    {"1A", "10", "17", "0"},
                    "previous",
                    TargetMessage,
                    "Edit3"},
        ConvertCase{"PrecisionNotDigits",
                    "1",
                    "10",
                    "2",
                    "1,",
                    {"1", "10", "2", "1,"},
                    "previous",
                    "Вы ввели некорректную точность!",
                    "Edit4"},
        ConvertCase{"Road", "12,5", "10", "2", "4", {"12,5", "10", "2", "4"}, "1100,1", "", ""},
        ConvertCase{
            "PrecisionZero", "12,5", "10", "2", "0", {"12,5", "10", "2", "0"}, "1100,", "", ""},
        ConvertCase{
            "PointSeparator", "12.5", "10", "2", "4", {"12.5", "10", "2", "4"}, "1100,1", "", ""},
        ConvertCase{"DigitAboveTheBase",
                    "1A",
                    "10",
                    "",
                    "",
                    {"1A", "10", "10", "0"},
                    "previous",
                    NumberMessage,
                    "Edit1"},
        ConvertCase{"IntegerPartBeyond63Bits",
                    "9223372036854775808",
                    "10",
                    "2",
                    "",
                    {"9223372036854775808", "10", "2", "0"},
                    "previous",
                    NumberMessage,
                    "Edit1"},
        ConvertCase{"LargestIntegerPart",
                    "9223372036854775807",
                    "10",
                    "16",
                    "",
                    {"9223372036854775807", "10", "16", "0"},
                    "7FFFFFFFFFFFFFFF",
                    "",
                    ""},
        ConvertCase{"SourceBaseOne", "101", "1", "10", "", {"101", "1", "10", "0"}, "2", "", ""}),
    [](const ::testing::TestParamInfo<ConvertCase>& row) { return row.param.Name; });

// Inputs that pass as far as a step that throws. There is no target base here, as it stays blank
// in every row and takes its default.
struct ExceptionCase {
    const char* Name;
    const char* Number;
    const char* SourceBase;
    const char* Precision;
    const char* Text;
};

void PrintTo(const ExceptionCase& row, std::ostream* out) {
    *out << row.Name;
}

class ConvertExceptionTest : public WindowTest,
                             public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ConvertExceptionTest, ExceptionBoxNoFocusMoveResultKept) {
    const ExceptionCase& c = GetParam();
    LineEditOf(form->Edit1).setText(c.Number);
    LineEditOf(form->Edit2).setText(c.SourceBase);
    LineEditOf(form->Edit4).setText(c.Precision);
    LineEditOf(form->Edit5).setText("previous");
    Click(form->Button17);
    ASSERT_EQ(boxes.size(), 1u);
    // Tells the two roads apart: a failed check reports a box of kind Error with the caption
    // "Error", while an exception gets the program's title.
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[0].Caption, TestProgramTitle);
    EXPECT_EQ(boxes[0].Text, c.Text);
    // The exception leaves the command before any focus move, so the focus is still where the
    // click put it.
    EXPECT_EQ(FocusName(), "Button17");
    EXPECT_EQ(form->Edit5->Text(), "previous");
    // Edit5 is disabled when the window opens, and the exception ends the command before the field
    // is enabled, unlike after a failed check.
    EXPECT_FALSE(form->Edit5->Enabled());
    // The blank field was filled before the exception and is not rolled back.
    EXPECT_EQ(form->Edit3->Text(), "10"); // the defaults stay
}

// A source base of 0 is an integer and fails only in the arithmetic, while "abc" fails when it is
// read. The precision 99999999999 consists of digits, so it is not refused as "1," is, but it
// exceeds 2147483647 and fails on conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertExceptionTest,
    ::testing::Values(ExceptionCase{"ZeroSourceBase", "1", "0", "",
                                    "Floating point division by zero."},
                      ExceptionCase{"SourceBaseNotAnInteger", "1", "abc", "",
                                    "'abc' is not a valid integer value."},
                      ExceptionCase{"PrecisionBeyond32Bits", "1", "10", "99999999999",
                                    "'99999999999' is not a valid integer value."}),
    [](const ::testing::TestParamInfo<ExceptionCase>& row) { return row.param.Name; });
