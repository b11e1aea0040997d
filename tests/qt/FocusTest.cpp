// Entering controls: the Tab cycle, AutoSelect, SetFocus, and exceptions at the dispatch point.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

TEST_F(WindowTest, TabCycleFromTheSourceBaseField) {
    const std::vector<std::string> expected =
        Names({"Edit3", "Edit4", "Button17", "Button18", "Button19", "Button21", "Edit1"});
    std::vector<std::string> visited;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        PressOnFocus(Qt::Key_Tab);
        visited.push_back(Entries(form->Edit1) == 1 ? "Edit1" : FocusName());
    }
    EXPECT_EQ(visited, expected);
    // Entering Edit1 with an empty source base warns and moves on to Edit2.
    EXPECT_EQ(Entries(form->Edit1), 1);
    EXPECT_EQ(Entries(form->Edit2), 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Warning);
    EXPECT_EQ(boxes[0].Text, "Вы не ввели основание системы счисления исходного числа!");
    EXPECT_EQ(FocusName(), "Edit2");
    EXPECT_EQ(ActiveField, 2);
}

TEST_F(WindowTest, TabWrapsAndSkipsDisabledControls) {
    Click(form->Button21); // enables the letter keys and the comma
    LineEditOf(form->Edit2).setText("16");
    Click(form->Edit1);
    std::vector<std::string> visited;
    for (int step = 0; step < 27; ++step) {
        PressOnFocus(Qt::Key_Tab);
        visited.push_back(FocusName());
    }
    // Edit5 is disabled; entering Edit2 disables the comma key, entering Edit1 enables it again.
    const std::vector<std::string> cycle =
        Names({"Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",
               "Button8",  "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14",
               "Button15", "Button16", "Edit2",    "Edit3",    "Edit4",    "Button17", "Button18",
               "Button19", "Button21", "Edit1",    "Button1",  "Button2",  "Button3"});
    EXPECT_EQ(visited, cycle);
}

TEST_F(WindowTest, ShiftTabGoesBack) {
    PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "Button10"); // the letter keys before it are disabled
}

TEST_F(WindowTest, TabAndSetFocusSelectTheWholeTextAMouseClickDoesNot) {
    LineEditOf(form->Edit3).setText("123");
    LineEditOf(form->Edit4).setText("45");
    PressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(LineEditOf(form->Edit3).selectedText(), "123");
    Click(form->Edit4);
    EXPECT_EQ(FocusName(), "Edit4");
    EXPECT_FALSE(LineEditOf(form->Edit4).hasSelectedText());
    form->Edit3->SetFocus();
    EXPECT_EQ(LineEditOf(form->Edit3).selectedText(), "123");
    EXPECT_EQ(Entries(form->Edit3), 2);
}

TEST_F(WindowTest, SetFocusOnTheFocusedFieldChangesNothing) {
    LineEditOf(form->Edit2).setText("16");
    LineEditOf(form->Edit2).setCursorPosition(1);
    form->Edit2->SetFocus();
    EXPECT_EQ(Entries(form->Edit2), 1);
    EXPECT_FALSE(LineEditOf(form->Edit2).hasSelectedText());
}

TEST_F(WindowTest, TheWindowActivatedAgainIsNoEntry) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Window()));
    EXPECT_EQ(FocusName(), "Edit2");
    EXPECT_EQ(Entries(form->Edit2), 1);
}

TEST_F(WindowTest, SpaceAndEnterClickAFocusedButton) {
    LineEditOf(form->Edit2).setText("10");
    PressOnFocus(Qt::Key_Tab);
    PressOnFocus(Qt::Key_Tab);
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Button17");
    PressOnFocus(Qt::Key_Space);
    EXPECT_EQ(form->Edit5->Text(), "0");
    LineEditOf(form->Edit1).setText("7");
    PressOnFocus(Qt::Key_Return);
    EXPECT_EQ(form->Edit5->Text(), "7");
    LineEditOf(form->Edit1).setText("6");
    PressOnFocus(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Edit5->Text(), "6");
}

TEST_F(WindowTest, ExceptionFromAClickHandlerIsShownAndTheLoopGoesOn) {
    LineEditOf(form->Edit2).setText("abc");
    LineEditOf(form->Edit1).setText("1");
    Click(form->Button17);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[0].Caption, TestProgramTitle);
    EXPECT_EQ(boxes[0].Text, "'abc' is not a valid integer value.");
    EXPECT_FALSE(form->Edit5->Enabled()); // the command ended before its last step
    LineEditOf(form->Edit2).setText("8");
    Click(form->Button17);
    EXPECT_EQ(form->Edit5->Text(), "1");
    EXPECT_TRUE(form->Edit5->Enabled());
}

TEST_F(WindowTest, ExceptionInANestedEntryRuleLetsTheOuterHandlerGoOn) {
    LineEditOf(form->Edit2).setText("abc");
    LineEditOf(form->Edit1).setText("1G");
    Click(form->Button17);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(boxes[0].Caption, "Error");
    EXPECT_EQ(boxes[0].Text, "Вы ввели некорректное число!");
    EXPECT_EQ(boxes[1].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[1].Text, "'abc' is not a valid integer value.");
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(ActiveField, 1);
    EXPECT_TRUE(form->Edit5->Enabled()); // the convert command went on after the entry rule
}
