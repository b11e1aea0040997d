#include "toolkit/qt/QtMemo.h"

#include <QFont>

namespace radix::toolkit {

QtMemo::QtMemo(TFormWindow& form, const TControlLayout& layout) : QtWinControl(form, layout) {
    PlaceControl(*this, form, layout);
    // Liberation Mono has the metrics of the Windows fixed-pitch family, and Cyrillic.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(form.Scaled(layout.Font.Height));
    font.setBold(layout.Font.Bold);
    setFont(font);
    setReadOnly(true);
    // A caret that the keyboard moves, so that the arrows scroll and a screen reader follows.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setPlainText(QString::fromUtf8(layout.Caption));
}

void QtMemo::SetText(const std::string& text) {
    setPlainText(QString::fromStdString(text));
}

} // namespace radix::toolkit
