#include "toolkit/qt/QtControls.h"

#include "toolkit/qt/AnsiCharacters.h"
#include "toolkit/qt/TypedCharacter.h"
#include "toolkit/shared/Dispatch.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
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
    setText(QString::fromStdString(text));
    if (announcer_) {
        announcer_->Written(text);
    }
}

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

void QtEdit::focusOutEvent(QFocusEvent* event) {
    // As Qt's field keeps its selection while a box or a menu has the focus, so the entry rule's
    // selection is still due once the box of an entry handler is closed.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        selectionDue_ = false;
    }
    QtWinControl::focusOutEvent(event);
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

void QtEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!LongTextView::Needed(*this)) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        selectAll(); // a number is one word
    }
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
    if (InsertsTextWithoutTyping(*event)) {
        event->accept();
        return;
    }
    const std::optional<char> typed = OnKeyPress ? TypedCharacter(*event) : std::nullopt;
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char key = DispatchKeyPress(OnKeyPress, *this, *typed);
    event->accept();
    if (key == 0) {
        return; // an exception or the handler discarded the keystroke
    }
    if (key == *typed) {
        QLineEdit::keyPressEvent(event);
    } else if (key == '\b') {
        backspace();
    } else if (static_cast<unsigned char>(key) >= 0x20) {
        insert(QString(UnicodeFromAnsi(key)));
    }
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
