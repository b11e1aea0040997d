// The boxes, the test seam that answers them, and the default title, against the fake platform.

#include "tests/toolkit/FakePlatform.h"
#include "toolkit/Application.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/shared/Dispatch.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace radix::toolkit;

namespace {

// One row pairs the dialog type handed to MessageDlg with the box kind and caption that must come
// out of it; Name becomes the suffix of the test's name.
struct DlgCase {
    const char* Name;
    TMsgDlgType Type;
    TBoxKind Kind;
    const char* Caption;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DlgCase; without it a failure would print the row as raw bytes.
void PrintTo(const DlgCase& row, std::ostream* out) {
    *out << row.Name;
}

class MessageDlgTest : public ::testing::TestWithParam<DlgCase> {
protected:
    void SetUp() override { Platform() = FakePlatform{}; }
    // Application outlives the test, and the answerer set below holds a reference to a local
    // vector of the test body, so it must be removed before the next test opens a box.
    void TearDown() override { Application.SetBoxAnswerer({}); }
};

TEST_P(MessageDlgTest, ShowsTheKindsBoxWithItsCaptionAndReturnsOk) {
    EXPECT_EQ(MessageDlg("Вы ввели некорректную точность!", GetParam().Type, {mbOK}, 0), mrOk);
    ASSERT_EQ(Platform().ModalBoxes.size(), 1u);
    EXPECT_EQ(Platform().ModalBoxes[0].Kind, GetParam().Kind);
    EXPECT_EQ(Platform().ModalBoxes[0].Caption, GetParam().Caption);
    EXPECT_EQ(Platform().ModalBoxes[0].Text, "Вы ввели некорректную точность!");
    // Once the box is closed, the focus is announced again when the handlers are done.
    EXPECT_EQ(Platform().FocusAnnouncedAfterBoxes, std::vector<std::size_t>{1});
}

TEST_P(MessageDlgTest, WithAnAnswererNoBoxOpens) {
    std::vector<TBoxShown> answered;
    Application.SetBoxAnswerer([&](const TBoxShown& box) { answered.push_back(box); });
    EXPECT_EQ(MessageDlg("Radix", GetParam().Type, {mbOK}, 0), mrOk);
    EXPECT_TRUE(Platform().ModalBoxes.empty());
    EXPECT_TRUE(Platform().FocusAnnouncedAfterBoxes.empty());
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].Kind, GetParam().Kind);
    EXPECT_EQ(answered[0].Caption, GetParam().Caption);
    EXPECT_EQ(answered[0].Text, "Radix");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageDlgTest,
    ::testing::Values(DlgCase{"Warning", mtWarning, TBoxKind::Warning, "Warning"},
                      DlgCase{"Error", mtError, TBoxKind::Error, "Error"},
                      DlgCase{"Information", mtInformation, TBoxKind::Information, "Information"}),
    [](const ::testing::TestParamInfo<DlgCase>& row) { return row.param.Name; });

// Dispatch must stop the exception at its own boundary and turn it into a box. The caption is the
// default title, RADIX.EXE cut to RADIX and then lowered after the first letter to Radix, and the
// text gains a closing full stop.
TEST(ExceptionBox, AnExceptionInAHandlerShowsItsMessageUnderTheTitle) {
    Platform() = FakePlatform{};
    Platform().ProgramFilePath = "C:\\Program Files\\RADIX.EXE";
    bool after = false;
    Dispatch([&] {
        throw std::runtime_error("Floating point division by zero");
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(Platform().ModalBoxes.size(), 1u);
    EXPECT_EQ(Platform().ModalBoxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(Platform().ModalBoxes[0].Caption, "Radix");
    EXPECT_EQ(Platform().ModalBoxes[0].Text, "Floating point division by zero.");
}

TEST(ExceptionBox, AKeyFilterThatThrowsDiscardsTheKey) {
    Platform() = FakePlatform{};
    // The filter throws without touching the key, so the '\0' expected below has to come from
    // DispatchKeyPress, which drops '7' instead of letting an unfiltered character through.
    const TKeyPressEvent filter = [](TObject*, char&) { throw std::runtime_error("x"); };
    TObject sender;
    EXPECT_EQ(DispatchKeyPress(filter, sender, '7'), '\0');
    EXPECT_EQ(Platform().ModalBoxes.size(), 1u);
}

struct TitleCase {
    const char* Path;
    const char* Title;
};

void PrintTo(const TitleCase& row, std::ostream* out) {
    *out << row.Path;
}

class DefaultTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleTest, FileNameCutAtTheFirstDotLaterLettersLowerCase) {
    EXPECT_EQ(DefaultTitle(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DefaultTitleTest,
    ::testing::Values(TitleCase{"/usr/bin/radix", "radix"}, TitleCase{"radix", "radix"},
                      TitleCase{"/opt/RADIX.EXE", "Radix"}, TitleCase{"/a.b/my.prog.x", "my"},
                      TitleCase{"/x/rADIX", "radix"}, TitleCase{"/x/.hidden", ""},
                      TitleCase{"Z:\\work\\build\\radix.exe", "radix"},
                      TitleCase{"C:\\Program Files\\RADIX.EXE", "Radix"},
                      TitleCase{"C:/tools.d/Project1.backup.exe", "Project1"},
                      TitleCase{"C:\\x\\.exe", ""}, TitleCase{"/x/ПЕРЕВОД", "Перевод"},
                      TitleCase{"РАДИКС.EXE", "Радикс"}, TitleCase{"/x/перевод", "перевод"},
                      TitleCase{"/x/Я", "Я"}, TitleCase{"", ""}));

TEST(Title, IsTheDefaultTitleOfTheRunningProgram) {
    Platform() = FakePlatform{};
    Platform().ProgramFilePath = "/opt/radix/PROGRAM.bin";
    EXPECT_EQ(Application.Title(), "Program");
}

} // namespace
