#include "TypedCharacter.h"

#include "AnsiCharacters.h"

#include <QKeyEvent>

std::optional<char> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return control ? '\x7f' : '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? '\n' : '\r';
    case Qt::Key_Escape:
        return '\x1b';
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (control) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return static_cast<char>(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) {
        return std::nullopt;
    }
    return AnsiFromUnicode(text.front().unicode());
}
