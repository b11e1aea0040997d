// The convert command in the window: defaults, the first failed check with its box and focus
// move, the exception paths, the result, and one conversion's road end to end.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

namespace {

struct ConvertCase {
    const char* Name;
    const char* Number;
    const char* SourceBase;
    const char* TargetBase;
    const char* Precision;
    // Afterwards:
    const char* Fields[4]; // Edit1 to Edit4
    const char* Result;    // Edit5's text
    const char* Box;       // the one box's text, or "" for none
    const char* Focus;     // "" when the focus stays on the convert button
};

void PrintTo(const ConvertCase& row, std::ostream* out) {
    *out << row.Name;
}

class ConvertCommandTest : public WindowTest, public ::testing::WithParamInterface<ConvertCase> {};

const char* const TargetMessage = "Вы ввели некорректную систему счисления переведённого числа!";
const char* const NumberMessage = "Вы ввели некорректное число!";

} // namespace

TEST_P(ConvertCommandTest, FieldsBoxAndFocusAfterTheCommand) {
    const ConvertCase& c = GetParam();
    LineEditOf(form->Edit1).setText(c.Number);
    LineEditOf(form->Edit2).setText(c.SourceBase);
    LineEditOf(form->Edit3).setText(c.TargetBase);
    LineEditOf(form->Edit4).setText(c.Precision);
    LineEditOf(form->Edit5).setText("previous");
    Click(form->Button17);
    const TEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(fields[index]->Text(), c.Fields[index]) << fields[index]->Name();
    }
    EXPECT_EQ(form->Edit5->Text(), c.Result);
    EXPECT_TRUE(form->Edit5->Enabled());
    if (std::string(c.Box).empty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Kind, TBoxKind::Error);
        EXPECT_EQ(boxes[0].Caption, "Error");
        EXPECT_EQ(boxes[0].Text, c.Box);
    }
    EXPECT_EQ(FocusName(), std::string(c.Focus).empty() ? "Button17" : c.Focus);
}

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
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[0].Caption, TestProgramTitle);
    EXPECT_EQ(boxes[0].Text, c.Text);
    EXPECT_EQ(FocusName(), "Button17");
    EXPECT_EQ(form->Edit5->Text(), "previous");
    EXPECT_FALSE(form->Edit5->Enabled());
    EXPECT_EQ(form->Edit3->Text(), "10"); // the defaults stay
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertExceptionTest,
    ::testing::Values(ExceptionCase{"ZeroSourceBase", "1", "0", "",
                                    "Floating point division by zero."},
                      ExceptionCase{"SourceBaseNotAnInteger", "1", "abc", "",
                                    "'abc' is not a valid integer value."},
                      ExceptionCase{"PrecisionBeyond32Bits", "1", "10", "99999999999",
                                    "'99999999999' is not a valid integer value."}),
    [](const ::testing::TestParamInfo<ExceptionCase>& row) { return row.param.Name; });

TEST_F(WindowTest, ResultOfTheLargestPrecisionIsShownWhole) {
    LineEditOf(form->Edit1).setText("0,1");
    LineEditOf(form->Edit3).setText("3");
    LineEditOf(form->Edit4).setText("2147483647");
    Click(form->Button17);
    // The extended value nearest to 1/10 is a binary fraction, and three times a binary fraction
    // never loses its last bit: the digits go on until the table is full, 10000 pieces of one
    // character each, shown whole. They begin as those of 1/10 in base 3, 0.(0022).
    const std::string result = form->Edit5->Text();
    EXPECT_EQ(result.size(), 10000u);
    EXPECT_EQ(result.substr(0, 26), "0,002200220022002200220022");
}

TEST_F(WindowTest, RoadOfOneConversionByKeypadClicks) {
    Click(form->Edit2);
    Click(form->Button1);
    Click(form->Button10);
    Click(form->Edit1);
    EXPECT_EQ(EnabledKeys(), Names({"Button1", "Button2", "Button3", "Button4", "Button5",
                                    "Button6", "Button7", "Button8", "Button9", "Button10",
                                    "Button17", "Button18", "Button19", "Button20"}));
    for (TButton* key : {form->Button1, form->Button2, form->Button20, form->Button5}) {
        Click(key);
    }
    Click(form->Edit3);
    Click(form->Button2);
    Click(form->Edit4);
    Click(form->Button4);
    Click(form->Button17);
    EXPECT_EQ(form->Edit1->Text(), "12,5");
    EXPECT_EQ(form->Edit2->Text(), "10");
    EXPECT_EQ(form->Edit3->Text(), "2");
    EXPECT_EQ(form->Edit4->Text(), "4");
    EXPECT_EQ(form->Edit5->Text(), "1100,1");
    EXPECT_TRUE(form->Edit5->Enabled());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, RoadOfOneConversionByTyping) {
    Type(form->Edit2, "10");
    Click(form->Edit1);
    Type(form->Edit1, "12,5");
    Click(form->Edit3);
    Type(form->Edit3, "2");
    PressOnFocus(Qt::Key_Tab);
    Type(form->Edit4, "4");
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Button17");
    PressOnFocus(Qt::Key_Space);
    EXPECT_EQ(form->Edit5->Text(), "1100,1");
    EXPECT_TRUE(boxes.empty());
}
