/*
 * Turns keys, input-method commits, pastes and context-menu commands into edits, on one of two
 * paths. While own_ is empty, Qt's field edits its text itself; once own_ is set, the change is
 * made there first and ShowOwnText or ShowOwnMarks carries it to Qt's field. A key passes the
 * OnKeyPress handler, then EditByKey and, with own_ set, EditOwnText. A mouse press moves only
 * Qt's caret, so an edit that starts from the caret calls SyncOwnMarks first. Paste can move a
 * field from the first path to the second.
 */
#include "toolkit/qt/AnsiCharacters.h"
#include "toolkit/qt/QtEdit.h"
#include "toolkit/qt/TypedCharacter.h"
#include "toolkit/shared/Dispatch.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>

namespace radix::toolkit {

// The handler's answer decides what happens: 0 drops the key, the same character lets the key go
// on, '\b' deletes, and another character from 0x20 up is inserted instead. A handler that turns
// '.' into ',' thus has "," inserted, and the key itself goes no further.
void QtEdit::keyPressEvent(QKeyEvent* event) {
    if (InsertsTextWithoutTyping(*event)) {
        event->accept();
        return;
    }
    const std::optional<char> typed = OnKeyPress ? TypedCharacter(*event) : std::nullopt;
    if (!typed) {
        EditByKey(*event);
        return;
    }
    const char key = DispatchKeyPress(OnKeyPress, *this, *typed);
    // Accepted before the test for 0, so that a discarded key does not travel on to the parent
    // widget.
    event->accept();
    if (key == 0) {
        return; // an exception or the handler discarded the keystroke
    }
    // The whole event goes on, not just the character, so that its key and modifiers can still
    // select a command.
    if (key == *typed) {
        EditByKey(*event);
    } else if (key == '\b') {
        // Where char is signed, 0xE0 is -32 and would fail the comparison without the cast.
        Backspace();
    } else if (static_cast<unsigned char>(key) >= 0x20) {
        InsertText(QString(UnicodeFromAnsi(key)));
    }
}

void QtEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!own_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only what the input method commits is text; its passing composition is not shown.
    if (!event->commitString().isEmpty() && !isReadOnly()) {
        InsertText(event->commitString());
    }
    event->accept();
}

// Paste is caught even while Qt edits the text, because the pasted text may make the field long;
// Paste decides that before anything is inserted.
void QtEdit::EditByKey(QKeyEvent& event) {
    if (!own_ && !isReadOnly() && event.matches(QKeySequence::Paste)) {
        event.accept();
        Paste(QApplication::clipboard()->text());
        return;
    }
    if (!own_) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    if (EditOwnText(event)) {
        event.accept();
    } else {
        // Hands a key with no use here to the parent widget, undoing the accept that keyPressEvent
        // may have made.
        event.ignore();
    }
}

// The keys of Qt's field, on the text the field edits itself.
bool QtEdit::EditOwnText(QKeyEvent& event) {
    FieldText& own = *own_;
    // Must come before caret and end are read: both are fixed for the rest of the call.
    SyncOwnMarks();
    const int caret = own.Caret();
    const int end = static_cast<int>(own.Text().size());
    const bool editable = !isReadOnly();
    const auto move = [&](int position, bool extend) {
        own.MoveCaret(position, extend);
        ShowOwnMarks();
        return true;
    };
    const auto edited = [&] {
        ShowOwnText();
        return true;
    };
    const auto matches = [&](std::initializer_list<QKeySequence::StandardKey> keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](QKeySequence::StandardKey key) { return event.matches(key); });
    };
    using Key = QKeySequence;
    // With a selection the arrow only collapses it: from 2 to 5 selected, right gives 5 and left
    // gives 2. Without one, a caret at 5 goes to 6 or 4.
    if (event.matches(Key::MoveToNextChar)) {
        return move(own.HasSelection() ? own.SelectionEnd() : caret + 1, false);
    }
    if (event.matches(Key::MoveToPreviousChar)) {
        return move(own.HasSelection() ? own.SelectionStart() : caret - 1, false);
    }
    if (event.matches(Key::SelectNextChar)) {
        return move(caret + 1, true);
    }
    if (event.matches(Key::SelectPreviousChar)) {
        return move(caret - 1, true);
    }
    // The field has one line, so line, block and document all start at 0 and finish at end.
    if (matches({Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::MoveToStartOfDocument})) {
        return move(0, false);
    }
    if (matches({Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::MoveToEndOfDocument})) {
        return move(end, false);
    }
    if (matches({Key::SelectStartOfLine, Key::SelectStartOfBlock, Key::SelectStartOfDocument})) {
        return move(0, true);
    }
    if (matches({Key::SelectEndOfLine, Key::SelectEndOfBlock, Key::SelectEndOfDocument})) {
        return move(end, true);
    }
    if (event.matches(Key::MoveToNextWord)) {
        return move(own.WordForward(caret), false);
    }
    if (event.matches(Key::MoveToPreviousWord)) {
        return move(own.WordBackward(caret), false);
    }
    if (event.matches(Key::SelectNextWord)) {
        return move(own.WordForward(caret), true);
    }
    if (event.matches(Key::SelectPreviousWord)) {
        return move(own.WordBackward(caret), true);
    }
    if (event.matches(Key::SelectAll)) {
        own.Select(0, end);
        ShowOwnMarks();
        return true;
    }
    if (event.matches(Key::Copy)) {
        if (own.HasSelection()) {
            QApplication::clipboard()->setText(own.SelectedText());
        }
        // Used up even with nothing selected, so that the key does not reach the parent.
        return true;
    }
    // Moving, selecting and copying come above this point and so work in a read-only field; what
    // follows changes the text.
    if (!editable) {
        return false;
    }
    if (event.matches(Key::Cut)) {
        if (own.HasSelection()) {
            QApplication::clipboard()->setText(own.SelectedText());
            own.ReplaceSelection({});
            return edited();
        }
        return true;
    }
    if (event.matches(Key::Paste)) {
        Paste(QApplication::clipboard()->text());
        return true;
    }
    if (event.matches(Key::Undo)) {
        own.Undo();
        return edited();
    }
    if (event.matches(Key::Redo)) {
        own.Redo();
        return edited();
    }
    if (event.matches(Key::Delete)) {
        own.HasSelection() ? own.ReplaceSelection({}) : own.Remove(caret, caret + 1);
        return edited();
    }
    // The caret is moved with the selection extended over the word, and the selection is then
    // replaced by nothing.
    if (event.matches(Key::DeleteStartOfWord)) {
        own.MoveCaret(own.WordBackward(caret), true);
        own.ReplaceSelection({});
        return edited();
    }
    if (event.matches(Key::DeleteEndOfWord)) {
        own.MoveCaret(own.WordForward(caret), true);
        own.ReplaceSelection({});
        return edited();
    }
    if (event.matches(Key::DeleteEndOfLine)) {
        own.MoveCaret(end, true);
        own.ReplaceSelection({});
        return edited();
    }
    // Without the keypad bit, Backspace compares equal to no modifier; Shift is allowed with it
    // too.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Backspace && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        Backspace();
        return true;
    }
    if (HasPrintableText(event) &&
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) == Qt::NoModifier) {
        InsertText(event.text());
        return true;
    }
    return false;
}

void QtEdit::Paste(const QString& text) {
    if (!own_) {
        // The selection is replaced, so it does not count: 100 characters with 10 selected and 50
        // pasted give 140.
        const qsizetype length = QLineEdit::text().size() - selectedText().size() + text.size();
        if (!LongTextView::IsLong(length)) {
            // Qt's paste reads the clipboard itself and not the argument; callers that get here
            // have passed the clipboard's text.
            paste();
            return;
        }
        // Before the insertion, so that the paste is made in own_ on top of the adopted undo
        // history.
        AdoptText();
    }
    // An empty text still deletes a selection; with neither there is nothing to do.
    if (!text.isEmpty() || own_->HasSelection()) {
        own_->Separate();
        InsertText(text);
        own_->Separate();
    }
}

void QtEdit::InsertText(const QString& text) {
    if (!own_) {
        insert(text);
        return;
    }
    // If own_ has its caret at 3 and a click put Qt's at 8, the text would land at 3 without this.
    SyncOwnMarks();
    own_->ReplaceSelection(text);
    ShowOwnText();
}

void QtEdit::Backspace() {
    if (!own_) {
        backspace();
        return;
    }
    SyncOwnMarks();
    if (own_->HasSelection()) {
        own_->ReplaceSelection({});
    } else {
        own_->Remove(own_->Caret() - 1, own_->Caret());
    }
    ShowOwnText();
}

// The character at to stays: 2 and 5 replace three characters. Without own_ the result is taken as
// a newly set text, which drops the undo history; with own_ it is an edit like any other. Select
// sets both marks, so they need no syncing first.
void QtEdit::ReplaceText(int from, int to, const QString& text) {
    if (!own_) {
        QString replaced = QLineEdit::text();
        replaced.replace(from, to - from, text);
        TakeText(replaced);
        return;
    }
    own_->Select(from, to);
    own_->ReplaceSelection(text);
    ShowOwnText();
}

// The point must be measured against whatever drew the text, the view or Qt.
int QtEdit::PositionAt(QPoint point) {
    return LongTextView::Needed(*this) ? longText_.PositionAt(*this, point)
                                       : cursorPositionAt(point);
}

void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The caller owns this menu, and popup returns while it is still open, so it has to delete
    // itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    RouteMenuToOwnText(*menu);
    menu->popup(event->globalPos());
}

// Qt's menu, its commands on the text the field edits itself; its paste, a long text's too.
void QtEdit::RouteMenuToOwnText(QMenu& menu) {
    // Qt names its commands by their texts alone, as translated for its field.
    const auto route = [&](const char* label, bool enabled, const std::function<void()>& command) {
        const QString text = QCoreApplication::translate("QLineEdit", label);
        for (QAction* action : menu.actions()) {
            // A shortcut may follow the label after a tab: "&Copy\tCtrl+C" is compared as "&Copy".
            if (action->text().section(u'\t', 0, 0) == text) {
                // Qt's own command would otherwise run as well as the new one.
                QObject::disconnect(action, &QAction::triggered, this, nullptr);
                action->setEnabled(enabled);
                connect(action, &QAction::triggered, this, command);
            }
        }
    };
    const bool editable = !isReadOnly();
    const bool clipboardText = !QApplication::clipboard()->text().isEmpty();
    route("&Paste", editable && clipboardText,
          [this] { Paste(QApplication::clipboard()->text()); });
    if (!own_) {
        return;
    }
    // own_ may lag behind a selection made by mouse, so Qt's field is asked too.
    const bool selection = own_->HasSelection() || hasSelectedText();
    // Replays the command's first key binding through EditOwnText, so that menu and keyboard share
    // one implementation; OnKeyPress is not called.
    const auto key = [this](QKeySequence::StandardKey standard) {
        return [this, standard] {
            const QKeySequence sequence(standard);
            QKeyEvent event(QEvent::KeyPress, sequence[0].key(), sequence[0].keyboardModifiers());
            EditOwnText(event);
        };
    };
    route("&Undo", editable && own_->CanUndo(), key(QKeySequence::Undo));
    route("&Redo", editable && own_->CanRedo(), key(QKeySequence::Redo));
    route("Cu&t", editable && selection, key(QKeySequence::Cut));
    route("&Copy", selection, key(QKeySequence::Copy));
    route("Delete", editable && selection, key(QKeySequence::Delete));
    route("Select All", !own_->Text().isEmpty(), key(QKeySequence::SelectAll));
}

} // namespace radix::toolkit
