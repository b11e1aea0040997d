/*
 * A multi-line, read-only EDIT whose text is translated between the two line-break styles on the
 * way in and out. SetText widens every break to the control's form before the text reaches the
 * window, and Text narrows it again. The rest of the behaviour comes from the base control.
 */
#include "toolkit/win32/Win32Memo.h"

#include "toolkit/win32/WideText.h"

namespace radix::toolkit {

namespace {

// The EDIT control breaks lines at "\r\n"; the toolkit's texts at '\n'.
std::string WithLineBreaks(const std::string& text, const char* lineBreak) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16);
    for (const char character : text) {
        // Every '\r' is dropped and only '\n' produces a break, so "a\nb" and "a\r\nb" both become
        // "a\r\nb" for the control.
        if (character == '\n') {
            converted += lineBreak;
        } else if (character != '\r') {
            converted += character;
        }
    }
    return converted;
}

} // namespace

Win32Memo::Win32Memo(TFormWindow& form, const TControlLayout& layout)
    : Win32WinControl(form, layout, L"EDIT",
                      WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                          ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
                      WS_EX_CLIENTEDGE) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); // no length limit
    // Replaces the font the base constructor has already set, so it must follow it.
    SendMessageW(Handle(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(form.Font(layout.Font, /*fixedPitch=*/true)), FALSE);
}

std::string Win32Memo::Text() const {
    return WithLineBreaks(WindowText(Handle()), "\n");
}

void Win32Memo::SetText(const std::string& text) {
    SetWindowTextW(Handle(), WideFromUtf8(WithLineBreaks(text, "\r\n")).c_str());
}

AccessibilityFacts Win32Memo::AccessibleFacts() const {
    AccessibilityFacts facts = Win32WinControl::AccessibleFacts();
    // Holds whatever the layout says, since the window style is always read-only.
    facts.ReadOnly = true;
    return facts;
}

} // namespace radix::toolkit
