#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <optional>

class QKeyEvent;

namespace radix::toolkit {

// The 8-bit character that a key press types, or nothing for a key that types none (Delete,
// arrows, Home, End, function keys, Alt and Meta combinations, Ctrl with a key that is no
// letter). Computed from the key and the modifiers, because the event's text differs between
// real input and synthesised events. Ctrl+Alt stands for AltGr and types its text.
std::optional<char> TypedCharacter(const QKeyEvent& event);

// Whether the text of a key press begins with a printable character, as a line edit would insert.
bool HasPrintableText(const QKeyEvent& event);

// Whether a key press that types no character would still put text into a line edit (Alt+A,
// Ctrl+1): such a press must not reach the field, since it typed nothing.
bool InsertsTextWithoutTyping(const QKeyEvent& event);

} // namespace radix::toolkit
