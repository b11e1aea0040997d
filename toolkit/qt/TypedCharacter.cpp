/*
 * Maps a key press to its typed code in stages: modifier combinations that type nothing are
 * dropped, named keys and Ctrl+letter are answered from the key code, and only the remaining keys
 * are read from the event's text. The other two functions share the same printable test, so they
 * agree with the mapping on what counts as text.
 */
#include "toolkit/qt/TypedCharacter.h"

#include "toolkit/qt/AnsiCharacters.h"

#include <QKeyEvent>

namespace radix::toolkit {

namespace {

bool IsPrintable(const QString& text) {
    // DEL (0x7f) lies above the space but is a control code, so it needs its own test.
    return !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7f;
}

} // namespace

std::optional<char> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    const bool altGr = alt && (modifiers & Qt::ControlModifier) != 0;
    if ((modifiers & Qt::MetaModifier) != 0 || (alt && !altGr)) {
        return std::nullopt;
    }
    // Ctrl+Alt is AltGr, which types its text as a plain key does.
    const bool control = (modifiers & Qt::ControlModifier) != 0 && !altGr;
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
            // Ctrl+A gives 1 and Ctrl+Z gives 26.
            return static_cast<char>(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    const QString text = event.text();
    if (!IsPrintable(text)) {
        return std::nullopt;
    }
    return AnsiFromUnicode(text.front().unicode());
}

bool HasPrintableText(const QKeyEvent& event) {
    return IsPrintable(event.text());
}

bool InsertsTextWithoutTyping(const QKeyEvent& event) {
    return HasPrintableText(event) && !TypedCharacter(event);
}

} // namespace radix::toolkit
