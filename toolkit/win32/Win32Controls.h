#pragma once

#include "toolkit/Controls.h"
#include "toolkit/shared/FocusableControl.h"
#include "toolkit/shared/TextAnnouncer.h"
#include "toolkit/shared/ToolkitOnly.h"
#include "toolkit/win32/AccessibleProxy.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/WideText.h"

#include <optional>
#include <string>
#include <utility>
#include <windows.h>

namespace radix::toolkit {

// The whole text of a window.
std::string WindowText(HWND window);

// What every control shares: its native child window, created at its designed place in its font,
// whose messages pass through the control first.
template <class Interface>
class Win32Control : public Interface {
public:
    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return IsWindowEnabled(handle_) != FALSE; }
    void SetEnabled(bool enabled) override { EnableWindow(handle_, enabled ? TRUE : FALSE); }

    HWND Handle() const { return handle_; }

protected:
    // Arguments after the native window's go to the interface's constructor.
    template <class... InterfaceArguments>
    Win32Control(TFormWindow& form, const TControlLayout& layout, const wchar_t* windowClass,
                 DWORD style, DWORD extendedStyle, InterfaceArguments&... interfaceArguments)
        : Interface(interfaceArguments...), form_(form), name_(layout.Name),
          accessibleName_(layout.Accessible.Name != nullptr ? WideFromUtf8(layout.Accessible.Name)
                                                            : std::wstring()),
          accessibleDescription_(layout.Accessible.Description != nullptr
                                     ? WideFromUtf8(layout.Accessible.Description)
                                     : std::wstring()),
          readOnly_(layout.Accessible.ReadOnly) {
        handle_ = CreateWindowExW(extendedStyle, windowClass, WideCaption(layout).c_str(),
                                  WS_CHILD | WS_VISIBLE | style, form.Scaled(layout.Bounds.Left),
                                  form.Scaled(layout.Bounds.Top), form.Scaled(layout.Bounds.Width),
                                  form.Scaled(layout.Bounds.Height), form.Handle(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font(layout.Font)), FALSE);
        EnableWindow(handle_, layout.Enabled ? TRUE : FALSE);
        SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Control::Procedure)));
    }

    // The control's own handling of a message; the native window's for everything it leaves.
    virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) {
        return Original(message, wParam, lParam);
    }
    LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(original_, handle_, message, wParam, lParam);
    }

    virtual TAccessibleRole AccessibleRole() const = 0;
    virtual bool ScrollsByWheel() const { return false; }
    // What a screen reader tells of the control: the form's name for it, or its caption.
    virtual AccessibilityFacts AccessibleFacts() const {
        return AccessibilityFacts{accessibleName_.empty() ? WideFromUtf8(WindowText(handle_))
                                                          : accessibleName_,
                                  accessibleDescription_,
                                  AccessibleRole(),
                                  std::nullopt,
                                  readOnly_,
                                  nullptr,
                                  L""};
    }

    TFormWindow& form_;

private:
    static std::wstring WideCaption(const TControlLayout& layout);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* control = reinterpret_cast<Win32Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The wheel scrolls the form, wherever the pointer is, but over a control with lines of
        // its own to scroll.
        if ((message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL) && !control->ScrollsByWheel()) {
            return SendMessageW(GetParent(window), message, wParam, lParam);
        }
        if (message == WM_GETOBJECT) {
            if (const LRESULT answer =
                    AnswerAccessibleObject(window, wParam, lParam, control->AccessibleFacts());
                answer != 0) {
                return answer;
            }
        }
        return control->Receive(message, wParam, lParam);
    }

    std::string name_;
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;
    bool readOnly_;
    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

// A control that takes the focus: it reports the focus arriving at it to the form's entries.
template <class Interface>
class Win32WinControl : public Win32Control<TFocusableControl<Interface>> {
public:
    void TakeFocus() override {
        if (GetFocus() != this->Handle()) {
            ::SetFocus(this->Handle());
        }
        // A Tab or a handler shows the control it moves to; a press is on a control in view.
        if (!pressing_) {
            this->form_.ScrollIntoView(this->Handle());
        }
    }

protected:
    Win32WinControl(TFormWindow& form, const TControlLayout& layout, const wchar_t* windowClass,
                    DWORD style, DWORD extendedStyle)
        : Win32Control<TFocusableControl<Interface>>(form, layout, windowClass, style,
                                                     extendedStyle, form.Entries()) {}

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_SETFOCUS: {
            const LRESULT result = this->Original(message, wParam, lParam);
            this->FocusArrived(false);
            return result;
        }
        case WM_LBUTTONDOWN:
            // The entry runs before the press does its work, which may spend the press.
            if (GetFocus() != this->Handle() && !EnteredByPress()) {
                return 0;
            }
            break;
        default:
            break;
        }
        return this->Original(message, wParam, lParam);
    }

private:
    // False when the press is spent: the entry moved the focus elsewhere or showed a box, which
    // took the button's release.
    bool EnteredByPress() {
        if (this->Entries().Ending()) {
            return false;
        }
        const unsigned modalRunsBefore = this->form_.ModalRuns();
        pressing_ = true;
        this->EnterByPress();
        pressing_ = false;
        return GetFocus() == this->Handle() && this->form_.ModalRuns() == modalRunsBefore;
    }

    bool pressing_ = false;
};

class Win32Label final : public Win32Control<TLabel> {
public:
    Win32Label(TFormWindow& form, const TControlLayout& layout);

    std::string Caption() const override;

    // The key that clicks the label from anywhere in the form, as a screen reader tells it.
    void SetShortcut(std::wstring shortcut) { shortcut_ = std::move(shortcut); }

protected:
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A label with a click handler is a button to a screen reader.
    TAccessibleRole AccessibleRole() const override {
        return OnClick ? TAccessibleRole::PushButton : TAccessibleRole::StaticText;
    }
    AccessibilityFacts AccessibleFacts() const override;

private:
    std::wstring shortcut_;
    bool pressed_ = false;
};

class Win32Edit final : public Win32WinControl<TEdit> {
public:
    Win32Edit(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override;
    void SetText(const std::string& text) override;

    void SelectAll() override { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

protected:
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Text; }

private:
    std::optional<TTextAnnouncer> announcer_; // for a field that announces its texts
};

class Win32Button final : public Win32WinControl<TButton> {
public:
    Win32Button(TFormWindow& form, const TControlLayout& layout);

    std::string Caption() const override;

    void SelectAll() override {}

protected:
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
    // The press of a key is the form's own: not every system's object for a button offers it.
    AccessibilityFacts AccessibleFacts() const override;
};

template <class Interface>
std::wstring Win32Control<Interface>::WideCaption(const TControlLayout& layout) {
    return layout.Caption != nullptr ? std::wstring(WideFromUtf8(layout.Caption)) : std::wstring();
}

} // namespace radix::toolkit
