#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// What a screen reader learns of a window through Microsoft Active Accessibility (and UI
// Automation's bridge to it): the system's standard object for the window, with the name, role,
// description, value and state that the form gives it in place of the system's guesses.

#include <functional>
#include <optional>
#include <string>
#include <windows.h>

namespace radix::toolkit {

enum class TAccessibleRole { StaticText, Text, PushButton, Alert };

struct AccessibilityFacts {
    std::wstring Name;
    std::wstring Description; // empty: the system's
    TAccessibleRole Role;
    std::optional<std::wstring> Value; // none: the system's
    bool ReadOnly = false;
    // The default action "Нажать", which a greyed control does not offer.
    std::function<void()> Press;
    std::wstring Shortcut; // the key that clicks the control from anywhere; empty: the system's
};

// The press of a button, made once the screen reader's call has returned, as the click may open
// a box.
std::function<void()> ButtonPress(HWND button);

// The answer to WM_GETOBJECT for the window's client object; 0 (the system's default answer) for
// every other object.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                               const AccessibilityFacts& facts);

} // namespace radix::toolkit
