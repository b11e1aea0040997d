#pragma once

#include <optional>

class QKeyEvent;

// The 8-bit character that a key press types, or nothing for a key that types none (Delete,
// arrows, Home, End, function keys, Alt combinations). Computed from the key and the modifiers,
// because the event's text differs between real input and synthesised events.
std::optional<char> TypedCharacter(const QKeyEvent& event);
