/*
 * Puts a label, an edit and a button on native child windows, which hold the captions and texts
 * themselves, so reading one asks the window. Each Receive handles the few messages that the
 * native control would not treat as the form needs, and passes the rest on to the native procedure
 * or the base class. Clicks and typed keys leave through DispatchEvent and DispatchKeyPress.
 */
#include "toolkit/win32/Win32Controls.h"

#include "toolkit/shared/Dispatch.h"
#include "toolkit/win32/Density.h"
#include "toolkit/win32/LiveRegion.h"
#include "toolkit/win32/WideText.h"

namespace radix::toolkit {

std::string WindowText(HWND window) {
    // One character more leaves room for the terminator: a text of 5 gets a buffer of 6, and the
    // count of copied characters then cuts it back to 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8FromWide(text);
}

Win32Label::Win32Label(TFormWindow& form, const TControlLayout& layout)
    : Win32Control(form, layout, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0) {
    // A label sizes itself to its caption in its own font.
    const SIZE size = TextSize(Handle(), form.Font(layout.Font),
                               WideFromUtf8(layout.Caption != nullptr ? layout.Caption : ""));
    // SWP_NOMOVE makes the two zeros meaningless, so the label stays where it was created and only
    // its size changes.
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

AccessibilityFacts Win32Label::AccessibleFacts() const {
    AccessibilityFacts facts = Win32Control::AccessibleFacts();
    if (OnClick) {
        // Pressed as a mouse click would press it, once the screen reader's call has returned.
        HWND label = Handle();
        // The action keeps the window handle and not the label object. Its zero lParam is the
        // client point (0, 0), which passes the release's hit test as long as the label has a
        // size.
        facts.Press = [label] {
            PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            PostMessageW(label, WM_LBUTTONUP, 0, 0);
        };
    }
    facts.Shortcut = shortcut_;
    return facts;
}

std::string Win32Label::Caption() const {
    return WindowText(Handle());
}

LRESULT Win32Label::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click is a press and a release on the label; the label takes no focus.
    switch (message) {
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(Handle());
        return 0;
    case WM_LBUTTONUP: {
        // The flag is copied first because ReleaseCapture sends WM_CAPTURECHANGED at once, and
        // that clears it.
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (GetCapture() == Handle()) {
            ReleaseCapture();
        }
        RECT client;
        GetClientRect(Handle(), &client);
        // The capture also brings releases from outside the label, so the coordinates are signed:
        // 0xFFFB means -5.
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (wasPressed && PtInRect(&client, point)) {
            DispatchEvent(OnClick, *this);
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        // When the capture goes elsewhere in the middle of a press, the later release no longer
        // counts as a click.
        pressed_ = false;
        break;
    default:
        break;
    }
    return Original(message, wParam, lParam);
}

Win32Edit::Win32Edit(TFormWindow& form, const TControlLayout& layout)
    : Win32WinControl(form, layout, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                      WS_EX_CLIENTEDGE) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); // no length limit
    if (layout.Accessible.AnnouncesTexts) {
        MarkAsLiveRegion(Handle());
        // The form is held by reference and must outlive the announcer's use of it. The second
        // callback ignores the text, since the change event names only the control.
        announcer_.emplace([&form](std::function<void()> task) { form.RunLater(std::move(task)); },
                           [this](const std::string&) { ReportLiveRegionChanged(Handle()); });
    }
}

std::string Win32Edit::Text() const {
    return WindowText(Handle());
}

void Win32Edit::SetText(const std::string& text) {
    // The window gets the text before the announcer hears of it, so a reader that answers the
    // event finds the new text.
    SetWindowTextW(Handle(), WideFromUtf8(text).c_str());
    if (announcer_) {
        announcer_->Written(text);
    }
}

LRESULT Win32Edit::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle is still valid during WM_DESTROY, and the message then goes on to the base class.
    if (message == WM_DESTROY && announcer_) {
        UnmarkLiveRegion(Handle());
    }
    if (message != WM_CHAR || !OnKeyPress) {
        return Win32WinControl::Receive(message, wParam, lParam);
    }
    // The typed character goes through the filter as an 8-bit code; 0 discards it.
    const char typed = AnsiFromWide(static_cast<wchar_t>(wParam));
    const char key = DispatchKeyPress(OnKeyPress, *this, typed);
    if (key == 0) {
        return 0;
    }
    // An unchanged key passes on the original wParam, so a character that the filter saw only as
    // '?' is still typed as itself.
    if (key == typed) {
        return Original(message, wParam, lParam);
    }
    // A replaced key is converted back, as 0xC6 to U+0416; a code with no character drops the
    // keystroke.
    const std::optional<wchar_t> replacement = WideFromAnsi(key);
    return replacement ? Original(message, *replacement, lParam) : 0;
}

Win32Button::Win32Button(TFormWindow& form, const TControlLayout& layout)
    : Win32WinControl(form, layout, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0) {}

AccessibilityFacts Win32Button::AccessibleFacts() const {
    AccessibilityFacts facts = Win32WinControl::AccessibleFacts();
    facts.Press = ButtonPress(Handle());
    return facts;
}

std::string Win32Button::Caption() const {
    return WindowText(Handle());
}

LRESULT Win32Button::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // Space clicks a focused button natively; Enter with no Ctrl or Shift does so here.
    if (message == WM_KEYDOWN && wParam == VK_RETURN && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_SHIFT) >= 0) {
        // Alt needs no test, because Alt+Enter arrives as WM_SYSKEYDOWN.
        DispatchEvent(OnClick, *this);
        return 0;
    }
    return Win32WinControl::Receive(message, wParam, lParam);
}

} // namespace radix::toolkit
