#include "toolkit/qt/QtControls.h"

#include "toolkit/qt/AnsiCharacters.h"
#include "toolkit/qt/TypedCharacter.h"
#include "toolkit/shared/Dispatch.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <limits>

namespace radix::toolkit {

void PlaceControl(QWidget& widget, const TFormWindow& form, const TControlLayout& layout) {
    widget.setFont(ControlFont(form, layout.Font));
    widget.setGeometry(form.Scaled(layout.Bounds.Left), form.Scaled(layout.Bounds.Top),
                       form.Scaled(layout.Bounds.Width), form.Scaled(layout.Bounds.Height));
    widget.setEnabled(layout.Enabled);
    if (layout.Accessible.Name != nullptr) {
        widget.setAccessibleName(QString::fromUtf8(layout.Accessible.Name));
    }
    if (layout.Accessible.Description != nullptr) {
        widget.setAccessibleDescription(QString::fromUtf8(layout.Accessible.Description));
    }
}

QFont ControlFont(const TFormWindow& form, const TFontStyle& style) {
    QFont font = form.font();
    font.setPixelSize(form.Scaled(style.Height));
    font.setBold(style.Bold);
    return font;
}

QtLabel::QtLabel(TFormWindow& form, const TControlLayout& layout)
    : QLabel(&form.Content()), name_(layout.Name) {
    PlaceControl(*this, form, layout);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setText(QString::fromUtf8(layout.Caption));
    // A label sizes itself to its caption in its own font.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void QtLabel::QueueClick() {
    QMetaObject::invokeMethod(
        this, [this] { DispatchEvent(OnClick, *this); }, Qt::QueuedConnection);
}

void QtLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void QtLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        DispatchEvent(OnClick, *this);
    }
}

QtEdit::QtEdit(TFormWindow& form, const TControlLayout& layout) : QtWinControl(form, layout) {
    PlaceControl(*this, form, layout);
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromUtf8(layout.Caption));
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    if (layout.Accessible.AnnouncesTexts) {
        auto* announcement = new Announcement(*this);
        announcer_.emplace(
            [announcement](std::function<void()> task) {
                // Dropped with the field if it goes first.
                QMetaObject::invokeMethod(announcement, std::move(task), Qt::QueuedConnection);
            },
            [announcement](const std::string& text) {
                announcement->Announce(QString::fromStdString(text));
            });
    }
}

void QtEdit::SetText(const std::string& text) {
    TakeText(QString::fromStdString(text));
    if (announcer_) {
        announcer_->Written(text);
    }
}

namespace {

// While it lives, assistive technology is told nothing: the field walks through Qt's history.
class AccessibilityMuted {
public:
    AccessibilityMuted() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~AccessibilityMuted() { QAccessible::installUpdateHandler(previous_); }
    AccessibilityMuted(const AccessibilityMuted&) = delete;
    AccessibilityMuted& operator=(const AccessibilityMuted&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace

// A screen reader must be told of the focus before the selection: told of a selection in the
// focused field first, Orca reads it out alone, then takes the focus for known and leaves the
// field's name unsaid. Qt tells the focus once the focus-in is over.
void QtEdit::SelectAll() {
    const bool whole = selectionStart() == 0 && selectionLength() == text().size();
    if (whole) {
        return;
    }
    if (arrivingByTab_) {
        selectionDue_ = true;
        return;
    }
    if (hasFocus()) {
        selectAll();
        return;
    }
    if (!isActiveWindow()) {
        // As after a box, before the window is active again: Qt tells the focus only once the
        // window is, so the selection, made now for a key typed next, is told after it.
        setFocus(Qt::OtherFocusReason);
        {
            const AccessibilityMuted unheard;
            selectAll();
        }
        selectionUntold_ = true;
        return;
    }
    // A handler's entry: the focus first. The handler may have written the text just before and
    // so moved the caret while the field had no focus; a screen reader that comes to that move
    // when the field has the focus takes it for the focus, silently. Of a field's caret moves it
    // reads only the latest, so the caret is told once more, after the focus.
    setFocus(Qt::OtherFocusReason);
    selectAll();
    QAccessibleTextCursorEvent caret(this, cursorPosition());
    QAccessible::updateAccessibility(&caret);
}

void QtEdit::FinishTabEntry() {
    if (selectionDue_) {
        selectionDue_ = false;
        SelectAll();
    }
}

void QtEdit::focusInEvent(QFocusEvent* event) {
    if (selectionUntold_) {
        selectionUntold_ = false;
        // Qt tells the focus once this returns.
        QMetaObject::invokeMethod(
            this, [this] { TellSelection(); }, Qt::QueuedConnection);
    }
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        QtWinControl::focusInEvent(event);
        return;
    }
    // Entered by Tab, Qt's field would select its text here, before the focus is told; the entry
    // rule selects it, once the focus is told.
    QFocusEvent entered(event->type(), Qt::OtherFocusReason);
    arrivingByTab_ = true;
    QtWinControl::focusInEvent(&entered);
    arrivingByTab_ = false;
}

void QtEdit::TellSelection() {
    if (!hasFocus() || !hasSelectedText()) {
        return;
    }
    QAccessibleTextSelectionEvent selection(this, selectionStart(), selectionEnd());
    selection.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&selection);
}

void QtEdit::focusOutEvent(QFocusEvent* event) {
    // As Qt's field keeps its selection while a box or a menu has the focus, so the entry rule's
    // selection is still due once the box of an entry handler is closed.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        selectionDue_ = false;
    }
    QtWinControl::focusOutEvent(event);
}

void QtEdit::TakeText(const QString& text) {
    const bool isLong = text.size() >= LongTextView::FromLength;
    showing_ = true;
    if (isLong) {
        setEchoMode(QLineEdit::NoEcho); // before the text, which Qt would lay out
    }
    setText(text);
    if (!isLong) {
        setEchoMode(QLineEdit::Normal);
    }
    showing_ = false;
    own_.reset();
    if (isLong) {
        own_.emplace();
        own_->Reset(QLineEdit::text());
    }
}

void QtEdit::TextChanged() {
    if (showing_) {
        return;
    }
    // Changed through Qt's field itself: an edit of Qt's own, or a text set, which leaves no
    // undo history.
    const bool isLong = text().size() >= LongTextView::FromLength;
    if (own_ && isUndoAvailable()) {
        own_->Record(text(), Marks());
        setEchoMode(isLong ? QLineEdit::NoEcho : QLineEdit::Normal);
    } else if (isUndoAvailable()) {
        if (isLong) {
            AdoptText();
        }
    } else if (own_ || isLong) {
        TakeText(text());
    }
}

FieldText::Marks QtEdit::Marks() const {
    const int caret = cursorPosition();
    if (!hasSelectedText()) {
        return {caret, caret};
    }
    return {caret, caret == selectionStart() ? selectionEnd() : selectionStart()};
}

// The caret and the selection may have moved through Qt's field: the mouse, a call.
void QtEdit::SyncOwnMarks() {
    const FieldText::Marks marks = Marks();
    if (marks.Caret != own_->Caret() || marks.Anchor != own_->Anchor()) {
        own_->Select(marks.Anchor, marks.Caret);
    }
}

void QtEdit::AdoptText() {
    const QString current = text();
    const FieldText::Marks marks = Marks();
    // Qt's steps, walked back to the oldest and forward again, unseen: each is the replacement
    // between two texts.
    std::vector<FieldText::Step> steps;
    {
        const QSignalBlocker quiet(this);
        const AccessibilityMuted unheard;
        QString after = current;
        FieldText::Marks afterMarks = marks;
        while (isUndoAvailable()) {
            undo();
            steps.push_back(FieldText::StepBetween(text(), Marks(), after, afterMarks));
            after = text();
            afterMarks = Marks();
        }
        for (std::size_t step = 0; step < steps.size(); ++step) {
            redo();
        }
    }
    std::reverse(steps.begin(), steps.end());
    own_.emplace();
    own_->Reset(current, std::move(steps));
    own_->Select(marks.Anchor, marks.Caret);
    ShowOwnText();
}

void QtEdit::ShowOwnText() {
    // A small change goes through Qt's own editing, which tells a screen reader just what
    // changed; a large one, which Qt would record character by character, replaces the text.
    constexpr qsizetype SmallChange = 256;
    const QString& text = own_->Text();
    const bool isLong = text.size() >= LongTextView::FromLength;
    const FieldText::Step change = FieldText::StepBetween(QLineEdit::text(), {}, text, {});
    showing_ = true;
    if (isLong) {
        setEchoMode(QLineEdit::NoEcho);
    }
    if (change.Removed.size() + change.Inserted.size() > SmallChange) {
        {
            const AccessibilityMuted unheard; // Qt would tell the whole text as changed
            setText(text);
        }
        TellChange(change);
    } else if (!change.Removed.isEmpty() || !change.Inserted.isEmpty()) {
        setSelection(change.At, static_cast<int>(change.Removed.size()));
        insert(change.Inserted);
        own_->Share(QLineEdit::text());
    }
    if (!isLong) {
        setEchoMode(QLineEdit::Normal);
    }
    showing_ = false;
    ShowOwnMarks();
}

void QtEdit::TellChange(const FieldText::Step& change) {
    const int at = change.At;
    if (change.Removed.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, at, change.Inserted);
        QAccessible::updateAccessibility(&inserted);
    } else if (change.Inserted.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, at, change.Removed);
        QAccessible::updateAccessibility(&removed);
    } else {
        QAccessibleTextUpdateEvent replaced(this, at, change.Removed, change.Inserted);
        QAccessible::updateAccessibility(&replaced);
    }
}

void QtEdit::ShowOwnMarks() {
    if (own_->HasSelection()) {
        setSelection(own_->Anchor(), own_->Caret() - own_->Anchor());
    } else {
        setCursorPosition(own_->Caret());
    }
}

void QtEdit::paintEvent(QPaintEvent* event) {
    if (!LongTextView::Needed(*this)) {
        QLineEdit::paintEvent(event);
        return;
    }
    longText_.Paint(*this);
}

void QtEdit::mousePressEvent(QMouseEvent* event) {
    const int anchor = hasSelectedText() ? selectionAnchor_ : cursorPosition();
    QtWinControl::mousePressEvent(event);
    if (!LongTextView::Needed(*this) || event->button() != Qt::LeftButton) {
        return;
    }
    const int position = longText_.PositionAt(*this, event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        selectionAnchor_ = anchor;
        setSelection(anchor, position - anchor);
    } else {
        selectionAnchor_ = position;
        setCursorPosition(position);
    }
}

void QtEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!LongTextView::Needed(*this)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        const int position = longText_.PositionAt(*this, event->position().toPoint());
        setSelection(selectionAnchor_, position - selectionAnchor_);
    }
}

void QtEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the text selected anywhere on the screen.
    const QClipboard& clipboard = *QApplication::clipboard();
    if (own_ && event->button() == Qt::MiddleButton && clipboard.supportsSelection()) {
        if (!isReadOnly()) {
            InsertText(clipboard.text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QtEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!LongTextView::Needed(*this)) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        selectAll(); // a number is one word
    }
}

// A text dragged over the field shows the caret where it would drop, and drops as a paste there.
bool QtEdit::TakesDropIntoOwnText(const QDropEvent& event) const {
    return own_ && !isReadOnly() && event.mimeData()->hasText();
}

void QtEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakesDropIntoOwnText(*event)) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    setCursorPosition(PositionAt(event->position().toPoint()));
    event->acceptProposedAction();
}

void QtEdit::dropEvent(QDropEvent* event) {
    if (!TakesDropIntoOwnText(*event)) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(PositionAt(event->position().toPoint()));
    Paste(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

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
    event->accept();
    if (key == 0) {
        return; // an exception or the handler discarded the keystroke
    }
    if (key == *typed) {
        EditByKey(*event);
    } else if (key == '\b') {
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
        event.ignore();
    }
}

// The keys of Qt's field, on the text the field edits itself.
bool QtEdit::EditOwnText(QKeyEvent& event) {
    FieldText& own = *own_;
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
        return true;
    }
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
        const qsizetype length = QLineEdit::text().size() - selectedText().size() + text.size();
        if (length < LongTextView::FromLength) {
            paste();
            return;
        }
        AdoptText();
    }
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

int QtEdit::PositionAt(QPoint point) {
    return LongTextView::Needed(*this) ? longText_.PositionAt(*this, point)
                                       : cursorPositionAt(point);
}

void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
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
            if (action->text().section(u'\t', 0, 0) == text) {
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
    const bool selection = own_->HasSelection() || hasSelectedText();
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

QtButton::QtButton(TFormWindow& form, const TControlLayout& layout) : QtWinControl(form, layout) {
    PlaceControl(*this, form, layout);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setText(QString::fromUtf8(layout.Caption));
    connect(this, &QPushButton::clicked, this, [this] { DispatchEvent(OnClick, *this); });
}

void QtButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace radix::toolkit
