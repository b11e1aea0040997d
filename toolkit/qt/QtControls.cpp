#include "QtControls.h"

#include "AnsiCharacters.h"
#include "Dispatch.h"
#include "TypedCharacter.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <limits>

namespace {

void Place(QWidget& widget, const TFormWindow& form, const TControlSpec& spec) {
    widget.setFont(ControlFont(form, spec.Font));
    widget.setGeometry(form.Scaled(spec.Bounds.Left), form.Scaled(spec.Bounds.Top),
                       form.Scaled(spec.Bounds.Width), form.Scaled(spec.Bounds.Height));
    widget.setEnabled(spec.Enabled);
    if (spec.Accessible.Name != nullptr) {
        widget.setAccessibleName(QString::fromUtf8(spec.Accessible.Name));
    }
    if (spec.Accessible.Description != nullptr) {
        widget.setAccessibleDescription(QString::fromUtf8(spec.Accessible.Description));
    }
}

} // namespace

QFont ControlFont(const TFormWindow& form, const TFontSpec& spec) {
    QFont font = form.font();
    font.setPixelSize(form.Scaled(spec.Height));
    font.setBold(spec.Bold);
    return font;
}

QtLabel::QtLabel(TFormWindow& form, const TControlSpec& spec)
    : QLabel(&form.Content()), name_(spec.Name) {
    Place(*this, form, spec);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setText(QString::fromUtf8(spec.Caption));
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

QtEdit::QtEdit(TFormWindow& form, const TControlSpec& spec) : QtWinControl(form, spec) {
    Place(*this, form, spec);
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromUtf8(spec.Caption));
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

QtButton::QtButton(TFormWindow& form, const TControlSpec& spec) : QtWinControl(form, spec) {
    Place(*this, form, spec);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setText(QString::fromUtf8(spec.Caption));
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
