// Editing a long text in the number field through the keyboard, the context menu and a screen
// reader: the field edits such a text itself. The text, caret, selection and undo history stay
// right across the length at which that begins, both ways. Expected texts are the user's edits
// applied to a string by hand.

#include "tests/qt/WindowFixture.h"
#include "toolkit/qt/LongTextView.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>
#include <functional>

using namespace radix::toolkit;

namespace {

// The border the cases cross: a text of this length is long, one character less is short. One
// Backspace or one paste is therefore enough to change sides.
constexpr int Long = LongTextView::FromLength;

// The text on the clipboard: as many sevens as make a long text.
QString Sevens(int count = Long) {
    // All characters are alike, so an edit at a wrong place inside the run would not show. The
    // cases use other characters or the caret position to tell where an edit went.
    return QString(count, u'7');
}

// The first key the platform binds to a standard command, pressed.
void PressCommand(QWidget& widget, QKeySequence::StandardKey command) {
    // The bindings depend on the platform, so the key is looked up instead of being fixed here.
    // The front one is the platform's primary binding, and its first combination is the one
    // pressed.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(command);
    // A failed ASSERT returns from this helper only; the calling test runs on and fails at its own
    // checks as well.
    ASSERT_FALSE(bindings.isEmpty()) << "no key for command " << command;
    QTest::keyClick(&widget, bindings.front()[0].key(), bindings.front()[0].keyboardModifiers());
}

// A key bound to a command with the given modifiers, pressed; fails where the platform has
// none (Shift+Insert for paste, on X11).
void PressBinding(QWidget& widget, QKeySequence::StandardKey command, Qt::Key key,
                  Qt::KeyboardModifiers modifiers) {
    // Checked before the key is pressed, so that a platform without the binding is reported as
    // such and not as a wrong text later.
    ASSERT_TRUE(QKeySequence::keyBindings(command).contains(QKeySequence(key | modifiers)))
        << "the platform binds no such key";
    QTest::keyClick(&widget, key, modifiers);
}

// One row: the edits to make and the state they have to leave. SelectionStart is -1 when nothing
// is selected, as QLineEdit reports it, and Caret counts the characters before the caret.
struct TransitionCase {
    const char* Name;
    std::function<void(QLineEdit&)> Edits; // on the empty, focused number field
    QString Text;
    int SelectionStart;
    int SelectionLength;
    int Caret;
};

void PrintTo(const TransitionCase& row, std::ostream* out) {
    *out << row.Name;
}

// Sends the keys to the Qt field itself, for the rows' functions, which get a QLineEdit and not
// the form's control.
void Press(QLineEdit& field, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
    for (int press = 0; press < times; ++press) {
        QTest::keyClick(&field, key, modifiers);
    }
}

// Gives each row a fresh window whose number field is empty, focused and ready for a paste.
class LongTextTransitionTest : public WindowTest,
                               public ::testing::WithParamInterface<TransitionCase> {
protected:
    QLineEdit& FocusedNumberField() {
        LineEditOf(form->Edit2).setText("10"); // entering the number field keeps the focus there
        QLineEdit& number = LineEditOf(form->Edit1);
        // A real click, so that the field is entered as a user would enter it, with the base
        // already in place.
        QTest::mouseClick(&number, Qt::LeftButton);
        EXPECT_EQ(FocusName(), "Edit1");
        // With this on the clipboard a single paste makes any text long, even in the empty field.
        QApplication::clipboard()->setText(Sevens());
        return number;
    }
};

} // namespace

TEST_P(LongTextTransitionTest, LeavesTheTextCaretAndSelectionOfTheEdits) {
    QLineEdit& number = FocusedNumberField();
    GetParam().Edits(number);
    // The sizes are compared first, since a failure then prints two numbers. The texts themselves
    // are compared inside EXPECT_TRUE, which keeps thousands of sevens out of the log.
    EXPECT_EQ(number.text().size(), GetParam().Text.size());
    EXPECT_TRUE(number.text() == GetParam().Text) << "the text differs";
    EXPECT_EQ(number.selectionStart(), GetParam().SelectionStart);
    EXPECT_EQ(number.selectedText().size(), GetParam().SelectionLength);
    EXPECT_EQ(number.cursorPosition(), GetParam().Caret);
    // The form's own control has to return the same text as the Qt field under it.
    EXPECT_EQ(form->Edit1->Text(), GetParam().Text.toStdString());
    // What a screen reader reads of the field is the text, however it is shown.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&number);
    // The checks below go through this pointer, so the test stops here if there is none.
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text(QAccessible::Value) == GetParam().Text);
    // A screen reader doesn't read out a password field, so the field must not pass for one.
    EXPECT_FALSE(field->state().passwordEdit);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->characterCount(), GetParam().Text.size());
    // Caret and selection are asked for again through the accessible interface, which has to agree
    // with the field on both sides of the border.
    EXPECT_EQ(field->textInterface()->cursorPosition(), GetParam().Caret);
    EXPECT_EQ(field->textInterface()->selectionCount(), GetParam().SelectionLength > 0 ? 1 : 0);
    // A picture for looking at by eye; nothing is checked on it.
    number.grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/long-text-edit-") + GetParam().Name +
                       ".png");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LongTextTransitionTest,
    ::testing::Values(TransitionCase{"PasteAfterTyping",
                                     [](QLineEdit& f) {
                                         // The field goes from 2 characters to Long + 2 in one
                                         // step, and the caret ends behind the pasted text.
                                         QTest::keyClicks(&f, "12");
                                         PressCommand(f, QKeySequence::Paste);
                                     },
                                     "12" + Sevens(), -1, 0, Long + 2},
                      TransitionCase{"PasteUndone",
                                     [](QLineEdit& f) {
                                         QTest::keyClicks(&f, "12");
                                         PressCommand(f, QKeySequence::Paste);
                                         // Undo goes back over the border: the text is short
                                         // again, with the caret behind the "12" as before the
                                         // paste.
                                         PressCommand(f, QKeySequence::Undo);
                                     },
                                     "12", -1, 0, 2},
                      TransitionCase{"PasteUndoneAndRedone",
                                     [](QLineEdit& f) {
                                         QTest::keyClicks(&f, "12");
                                         PressCommand(f, QKeySequence::Paste);
                                         PressCommand(f, QKeySequence::Undo);
                                         // Redo crosses the border a third time and gives the same
                                         // state as the paste itself.
                                         PressCommand(f, QKeySequence::Redo);
                                     },
                                     "12" + Sevens(), -1, 0, Long + 2},
                      // Typed "12", Home, "3": then the paste at 1 gives 3 7...7 12. Undone step by
                      // step: the paste, the "3" (the caret where it was typed), the "12".
                      TransitionCase{"UndoneBeyondThePasteIntoTheShortTextsSteps",
                                     [](QLineEdit& f) {
                                         QTest::keyClicks(&f, "12");
                                         Press(f, Qt::Key_Home);
                                         QTest::keyClicks(&f, "3");
                                         PressCommand(f, QKeySequence::Paste);
                                         EXPECT_TRUE(f.text() == "3" + Sevens() + "12");
                                         PressCommand(f, QKeySequence::Undo);
                                         EXPECT_TRUE(f.text() == "312");
                                         EXPECT_EQ(f.cursorPosition(), 1);
                                         // Takes back the "3", which was typed while the text was
                                         // short. The caret returns to 0, where Home had put it.
                                         PressCommand(f, QKeySequence::Undo);
                                     },
                                     "12", -1, 0, 0},
                      TransitionCase{"AllOfItUndone",
                                     [](QLineEdit& f) {
                                         QTest::keyClicks(&f, "12");
                                         Press(f, Qt::Key_Home);
                                         QTest::keyClicks(&f, "3");
                                         PressCommand(f, QKeySequence::Paste);
                                         // Three presses have a step to undo: the paste, the "3"
                                         // and the "12". The other two find the history empty and
                                         // must change nothing.
                                         for (int press = 0; press < 5; ++press) {
                                             PressCommand(f, QKeySequence::Undo);
                                         }
                                     },
                                     "", -1, 0, 0},
                      TransitionCase{"SelectedAllAndTypedOver",
                                     [](QLineEdit& f) {
                                         // Typing over the whole selection takes the text from
                                         // Long characters to one, and the caret stands behind the
                                         // "5".
                                         PressCommand(f, QKeySequence::Paste);
                                         PressCommand(f, QKeySequence::SelectAll);
                                         QTest::keyClicks(&f, "5");
                                     },
                                     "5", -1, 0, 1},
                      TransitionCase{"TypedOverAndUndoneGivesTheSelectionBack",
                                     [](QLineEdit& f) {
                                         PressCommand(f, QKeySequence::Paste);
                                         PressCommand(f, QKeySequence::SelectAll);
                                         QTest::keyClicks(&f, "5");
                                         // One undo brings back both the text and its selection:
                                         // it starts at 0, is Long characters long, and the caret
                                         // is at its end.
                                         PressCommand(f, QKeySequence::Undo);
                                     },
                                     Sevens(), 0, Long, Long},
                      TransitionCase{"BackspaceShortensIt",
                                     [](QLineEdit& f) {
                                         // The paste into the empty field gives exactly Long
                                         // characters, so this Backspace leaves the longest short
                                         // text.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Backspace);
                                     },
                                     Sevens(Long - 1), -1, 0, Long - 1},
                      TransitionCase{"BackspaceUndone",
                                     [](QLineEdit& f) {
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Backspace);
                                         // The undo of a single deleted character is enough to
                                         // make the text long again.
                                         PressCommand(f, QKeySequence::Undo);
                                     },
                                     Sevens(), -1, 0, Long},
                      TransitionCase{"TypedBeforeTheLastAndUndoneAtOnce",
                                     [](QLineEdit& f) {
                                         // The caret is at Long - 1 when "12" is typed, before the
                                         // last seven. The two characters form one step, so a
                                         // single Undo removes both and puts the caret back at
                                         // Long - 1.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left);
                                         QTest::keyClicks(&f, "12");
                                         EXPECT_TRUE(f.text() == Sevens(Long - 1) + "127");
                                         PressCommand(f, QKeySequence::Undo);
                                     },
                                     Sevens(), -1, 0, Long - 1},
                      TransitionCase{"DeleteAtTheStart",
                                     [](QLineEdit& f) {
                                         // Delete removes the character after the caret, so the
                                         // text shrinks below the border while the caret stays at
                                         // 0.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Home);
                                         Press(f, Qt::Key_Delete);
                                     },
                                     Sevens(Long - 1), -1, 0, 0},
                      TransitionCase{"ShiftMovesSelect",
                                     [](QLineEdit& f) {
                                         // The selection is anchored at Long. Three moves left
                                         // take the caret to Long - 3 and one move right to Long -
                                         // 2, which leaves the last two characters selected.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left, Qt::ShiftModifier, 3);
                                         Press(f, Qt::Key_Right, Qt::ShiftModifier);
                                     },
                                     Sevens(), Long - 2, 2, Long - 2},
                      TransitionCase{"RightEndsTheSelectionAtItsEnd",
                                     [](QLineEdit& f) {
                                         // With a selection, a plain Right goes to its right end,
                                         // Long, and not one character on from the caret at Long -
                                         // 3.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left, Qt::ShiftModifier, 3);
                                         Press(f, Qt::Key_Right);
                                     },
                                     Sevens(), -1, 0, Long},
                      TransitionCase{"ShiftHomeSelectsToTheStart",
                                     [](QLineEdit& f) {
                                         // The anchor is at Long - 1 after the first Left, so the
                                         // selection takes in all but the last seven, and the
                                         // caret goes to 0.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left);
                                         Press(f, Qt::Key_Home, Qt::ShiftModifier);
                                     },
                                     Sevens(), 0, Long - 1, 0},
                      TransitionCase{"CutShortensItAndPasteGivesItBack",
                                     [](QLineEdit& f) {
                                         // The cut leaves Long - 2 characters, a short text. The
                                         // two sevens pasted at the start make it Long again, with
                                         // the caret behind them at 2.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left, Qt::ShiftModifier, 2);
                                         PressCommand(f, QKeySequence::Cut);
                                         EXPECT_EQ(QApplication::clipboard()->text(), "77");
                                         EXPECT_EQ(f.text().size(), Long - 2);
                                         Press(f, Qt::Key_Home);
                                         PressCommand(f, QKeySequence::Paste);
                                     },
                                     Sevens(), -1, 0, 2},
                      TransitionCase{"CopyAndPasteByTheInsertKeys",
                                     [](QLineEdit& f) {
                                         // Copies three sevens, types "0," at the start and pastes
                                         // behind it, so the caret ends at 2 + 3 = 5. The text is
                                         // long all the while.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Left, Qt::ShiftModifier, 3);
                                         PressBinding(f, QKeySequence::Copy, Qt::Key_Insert,
                                                      Qt::ControlModifier);
                                         Press(f, Qt::Key_Home);
                                         QTest::keyClicks(&f, "0,");
                                         PressBinding(f, QKeySequence::Paste, Qt::Key_Insert,
                                                      Qt::ShiftModifier);
                                     },
                                     "0,777" + Sevens(), -1, 0, 5},
                      TransitionCase{"CutByShiftDelete",
                                     [](QLineEdit& f) {
                                         // The paste leaves the caret at the end, so Shift+Home
                                         // selects everything and the cut empties the field. The
                                         // clipboard must hold the full text.
                                         PressCommand(f, QKeySequence::Paste);
                                         Press(f, Qt::Key_Home, Qt::ShiftModifier);
                                         PressBinding(f, QKeySequence::Cut, Qt::Key_Delete,
                                                      Qt::ShiftModifier);
                                         EXPECT_EQ(QApplication::clipboard()->text().size(), Long);
                                     },
                                     "", -1, 0, 0}),
    [](const ::testing::TestParamInfo<TransitionCase>& row) { return row.param.Name; });

namespace {

// One row: what follows the sevens, and the moves to make from the end of the text. The moves must
// not reach the run of sevens, where the two fields can't be compared by a fixed offset.
struct WordCase {
    const char* Name;
    QString End;                              // after a long run of sevens
    std::vector<Qt::KeyboardModifiers> Moves; // Ctrl+Left, with these modifiers besides
};

void PrintTo(const WordCase& row, std::ostream* out) {
    *out << row.Name;
}

class LongTextWordTest : public WindowTest, public ::testing::WithParamInterface<WordCase> {};

} // namespace

// Qt's own field, holding the end of the text, is the oracle for a move by words.
TEST_P(LongTextWordTest, MovesByWordsAsQtsFieldDoes) {
    QLineEdit& number = LineEditOf(form->Edit1);
    // The text is set as a whole and leaves the caret at its end, where the moves start in both
    // fields.
    number.setText(Sevens() + GetParam().End);
    number.setFocus();
    QLineEdit reference;
    // A single seven stands for the whole run, since only the characters near the end matter for
    // these moves. The reference is thus Long - 1 characters shorter.
    reference.setText("7" + GetParam().End);
    for (const Qt::KeyboardModifiers modifiers : GetParam().Moves) {
        QTest::keyClick(&number, Qt::Key_Left, Qt::ControlModifier | modifiers);
        QTest::keyClick(&reference, Qt::Key_Left, Qt::ControlModifier | modifiers);
        // At 0 the reference has moved over its one seven. The long field would go over its whole
        // run to 0 as well, and the offset below would no longer hold.
        ASSERT_GT(reference.cursorPosition(), 0) << "the move left the end of the text";
        // Adds back the missing sevens: position 2 in the reference is position Long + 1 in the
        // long text.
        EXPECT_EQ(number.cursorPosition(), reference.cursorPosition() + Long - 1);
        EXPECT_EQ(number.selectedText(), reference.selectedText());
    }
}

// Between them the rows cover a comma, spaces, signs and moves that extend a selection with Shift.
INSTANTIATE_TEST_SUITE_P(
    Words, LongTextWordTest,
    ::testing::Values(WordCase{"OverAFraction", ",125", {Qt::NoModifier, Qt::NoModifier}},
                      WordCase{"OverSpacesAndSigns",
                               "+12 - 7,5",
                               {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::NoModifier}},
                      WordCase{"Selecting", "12,34", {Qt::ShiftModifier, Qt::ShiftModifier}}),
    [](const ::testing::TestParamInfo<WordCase>& row) { return row.param.Name; });

namespace {

// Opens the field's context menu by a right click, as the window gets it, and clicks a command,
// named by its text in Qt's menu of a field.
void ChooseFromContextMenu(QLineEdit& field, const char* command) {
    // Asks for the command in Qt's own translation context, so the name matches the menu in
    // whatever language is loaded. The "&" of the mnemonic is part of the name.
    const QString label = QCoreApplication::translate("QLineEdit", command);
    // The click goes to the native window because Qt makes the context menu event there, from the
    // right button; a click sent straight to the widget would open no menu.
    QWindow* window = field.window()->windowHandle();
    // The window needs the point in its own coordinates, not in those of the field.
    const QPoint at = field.mapTo(field.window(), field.rect().center());
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    // The menu may open only after further events are handled, so this waits for it instead of
    // testing once.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        // Qt appends the shortcut behind a tab, as in "&Undo" followed by "Ctrl+Z"; only the part
        // before the tab is compared.
        if (action->text().section(u'\t', 0, 0) == label) {
            chosen = action;
        }
    }
    ASSERT_NE(chosen, nullptr) << "no command " << command;
    // A click on a disabled command does nothing, and the wait for the menu to close would run out
    // without saying why.
    ASSERT_TRUE(chosen->isEnabled()) << command << " is not available";
    // An action is no widget, so the click goes to the menu, at the middle of the action's
    // rectangle.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    // Waits until the menu is gone; otherwise the next call could take this popup for its own.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

} // namespace

TEST_F(WindowTest, ContextMenuPastesAndUndoesALongText) {
    LineEditOf(form->Edit2).setText("10"); // entering the number field keeps the focus there
    QLineEdit& number = LineEditOf(form->Edit1);
    Click(form->Edit1);
    ASSERT_EQ(FocusName(), "Edit1");
    QTest::keyClicks(&number, "12");
    QApplication::clipboard()->setText(Sevens());
    // From here on the commands act on one history: the paste makes the text long, Undo makes it
    // short, and Redo makes it long again.
    ChooseFromContextMenu(number, "&Paste");
    EXPECT_TRUE(number.text() == "12" + Sevens());
    ChooseFromContextMenu(number, "Select All");
    EXPECT_EQ(number.selectedText().size(), Long + 2);
    // The undo comes while the whole text is selected. Selecting is no step of the history, so it
    // is the paste that is undone.
    ChooseFromContextMenu(number, "&Undo");
    EXPECT_TRUE(number.text() == "12");
    ChooseFromContextMenu(number, "&Redo");
    EXPECT_TRUE(number.text() == "12" + Sevens());
    // Selects the typed "12" at the start; cutting it leaves exactly Long sevens, still a long
    // text.
    number.setSelection(0, 2);
    ChooseFromContextMenu(number, "Cu&t");
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_TRUE(number.text() == Sevens());
}

// The result field takes no typed character however long its text, and copies it.
TEST_F(WindowTest, LongResultIsCopiedButNotEdited) {
    // A conversion makes the result field available; a long result is then written into it.
    LineEditOf(form->Edit2).setText("10");
    // 5 in base 10 is 4 + 1, so the result in base 2 is "101", which proves that the conversion
    // ran before the result is overwritten.
    LineEditOf(form->Edit1).setText("5");
    LineEditOf(form->Edit3).setText("2");
    Click(form->Button17);
    ASSERT_EQ(form->Edit5->Text(), "101");
    // Five characters over the border, so the expected sizes differ from those of a plain
    // Sevens().
    form->Edit5->SetText(Sevens(Long + 5).toStdString());
    QLineEdit& result = LineEditOf(form->Edit5);
    Click(form->Edit5);
    ASSERT_EQ(FocusName(), "Edit5");
    // Digits and Backspace are both tried, since each would change the text in a different way if
    // the field let it through.
    QTest::keyClicks(&result, "12");
    QTest::keyClick(&result, Qt::Key_Backspace);
    EXPECT_TRUE(result.text() == Sevens(Long + 5));
    // Ctrl+A types a character, which the field refuses; Shift+Home selects.
    QTest::keyClick(&result, Qt::Key_End);
    // The selection runs from the end to the start, so it covers all Long + 5 characters.
    QTest::keyClick(&result, Qt::Key_Home, Qt::ShiftModifier);
    // Ctrl+Insert copies without typing a character, so the field's refusal of characters doesn't
    // stop it.
    QTest::keyClick(&result, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().size(), Long + 5);
}

// A screen reader's editing goes into the field's history like the user's.
TEST_F(WindowTest, ScreenReadersEditOfALongTextIsUndone) {
    QLineEdit& number = LineEditOf(form->Edit1);
    number.setText(Sevens());
    number.setFocus();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&number);
    // The edit below needs this interface, so the test stops if the field doesn't offer it.
    ASSERT_NE(field->editableTextInterface(), nullptr);
    // Replaces the characters from 1 up to, but not including, Long - 1. The first and the last
    // seven remain around the "0,", which gives "70,7", a short text.
    field->editableTextInterface()->replaceText(1, Long - 1, "0,");
    EXPECT_TRUE(number.text() == "70,7");
    // The same interface still serves the field after the text has become short.
    EXPECT_EQ(field->textInterface()->text(0, 4), "70,7");
    // The replacement removes and inserts, yet it is one step: a single Undo restores all the
    // sevens.
    PressCommand(number, QKeySequence::Undo);
    EXPECT_TRUE(number.text() == Sevens());
}

// A text dropped into a long text goes in where it falls, as a step of its own.
TEST_F(WindowTest, TextDroppedIntoALongTextGoesInWhereItFalls) {
    LineEditOf(form->Edit2).setText("10"); // entering the number field keeps the focus there
    QLineEdit& number = LineEditOf(form->Edit1);
    Click(form->Edit1);
    // Set after the click, so that the field is already entered when the text becomes long.
    number.setText(Sevens());
    QTest::keyClick(&number, Qt::Key_Home);
    number.grab(); // the view drawn at the start of the text
    // The events below only point to this object, so it has to outlive the three of them.
    QMimeData dragged;
    dragged.setText("0,");
    // One pixel from the left edge falls before the first character, so the drop belongs at
    // position 0.
    const QPoint atTheStart(1, number.height() / 2);
    // The events are sent by hand in the order of a real drag: enter, move, drop. A field that
    // doesn't accept the enter event would never be given the drop, so the test stops there.
    QDragEnterEvent enter(atTheStart, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(&number, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(atTheStart, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(&number, &move);
    QDropEvent drop(atTheStart, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(&number, &drop);
    EXPECT_TRUE(number.text() == "0," + Sevens());
    // The caret stands behind the two dropped characters.
    EXPECT_EQ(number.cursorPosition(), 2);
    // Takes back the drop alone; the sevens set before it stay.
    PressCommand(number, QKeySequence::Undo);
    EXPECT_TRUE(number.text() == Sevens());
}
