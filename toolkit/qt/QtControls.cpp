/*
 * Places a form's labels and buttons and turns mouse and key input into their OnClick events. Both
 * constructors start with PlaceControl, which scales the designed layout through the form, and
 * then set what is particular to the control. A label works out a click from press and release, a
 * button relies on Qt's clicked signal, and both end in DispatchEvent.
 */
#include "toolkit/qt/QtControls.h"

#include "toolkit/shared/Dispatch.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace radix::toolkit {

// The form's SetProperties must have run first: until then both its text heights are 1 and Scaled
// returns designed lengths unchanged.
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
    // With a designed text height of 13 and 16 on this screen, a Height of 11 gives (11 * 16 + 6)
    // / 13 = 14 pixels.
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
    // Replaces the size from PlaceControl but keeps its position; font and text must be set by
    // now.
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
    // Cleared before the dispatch, as a handler that opens a modal box runs a nested event loop.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        DispatchEvent(OnClick, *this);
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
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Enter with Shift or
    // Ctrl goes to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace radix::toolkit
