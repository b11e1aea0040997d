#include "toolkit/qt/QtEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalBlocker>
#include <functional>
#include <limits>

namespace radix::toolkit {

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
    const bool isLong = LongTextView::IsLong(text.size());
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
    const bool isLong = LongTextView::IsLong(text().size());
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
    const bool isLong = LongTextView::IsLong(text.size());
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

} // namespace radix::toolkit
