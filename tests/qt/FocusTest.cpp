// Entering controls as the unit sees them: AutoSelect, SetFocus, activation and the keys that click
// a focused button; the Tab cycle and the exception boxes are in the scenario table.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

TEST_F(WindowTest, TabAndSetFocusSelectTheWholeTextAMouseClickDoesNot) {
    LineEditOf(form->Edit3).setText("123");
    LineEditOf(form->Edit4).setText("45");
    // The focus starts in Edit2, so this Tab enters Edit3.
    PressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(LineEditOf(form->Edit3).selectedText(), "123");
    Click(form->Edit4);
    EXPECT_EQ(FocusName(), "Edit4");
    EXPECT_FALSE(LineEditOf(form->Edit4).hasSelectedText());
    form->Edit3->SetFocus();
    EXPECT_EQ(LineEditOf(form->Edit3).selectedText(), "123");
    // One entry by Tab and one by SetFocus; the click on Edit4 in between made the second
    // possible.
    EXPECT_EQ(Entries(form->Edit3), 2);
}

TEST_F(WindowTest, SetFocusOnTheFocusedFieldChangesNothing) {
    LineEditOf(form->Edit2).setText("16");
    // A caret inside the text with nothing selected, so that selecting the whole text again would
    // show.
    LineEditOf(form->Edit2).setCursorPosition(1);
    form->Edit2->SetFocus();
    EXPECT_EQ(Entries(form->Edit2), 1);
    EXPECT_FALSE(LineEditOf(form->Edit2).hasSelectedText());
}

TEST_F(WindowTest, TheWindowActivatedAgainIsNoEntry) {
    // A second window of the same program takes the activation away, and with it the focus,
    // without any control of the form being entered.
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
    // Three Tabs lead from Edit2 through Edit3 and Edit4 to the convert button.
    PressOnFocus(Qt::Key_Tab);
    PressOnFocus(Qt::Key_Tab);
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Button17");
    PressOnFocus(Qt::Key_Space);
    // The number field was blank and defaults to 0.
    EXPECT_EQ(form->Edit5->Text(), "0");
    LineEditOf(form->Edit1).setText("7");
    PressOnFocus(Qt::Key_Return);
    EXPECT_EQ(form->Edit5->Text(), "7");
    LineEditOf(form->Edit1).setText("6");
    // The keypad's Enter is a key code of its own in Qt, apart from Key_Return, so it needs its
    // own check.
    PressOnFocus(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Edit5->Text(), "6");
}
