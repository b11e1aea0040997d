#pragma once

#include "Controls.h"
#include "Form.h"
#include "FormWindow.h"
#include "WideText.h"

#include <string>
#include <windows.h>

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
    Win32Control(TFormWindow& form, const TControlSpec& spec, const wchar_t* windowClass,
                 DWORD style, DWORD extendedStyle)
        : form_(form), name_(spec.Name) {
        handle_ = CreateWindowExW(extendedStyle, windowClass, WideCaption(spec).c_str(),
                                  WS_CHILD | WS_VISIBLE | style, form.Scaled(spec.Bounds.Left),
                                  form.Scaled(spec.Bounds.Top), form.Scaled(spec.Bounds.Width),
                                  form.Scaled(spec.Bounds.Height), form.Handle(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font(spec.Font)), FALSE);
        EnableWindow(handle_, spec.Enabled ? TRUE : FALSE);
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

    TFormWindow& form_;

private:
    static std::wstring WideCaption(const TControlSpec& spec);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* control = reinterpret_cast<Win32Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return control->Receive(message, wParam, lParam);
    }

    std::string name_;
    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

// A control that takes the focus: every arrival from another control is an entry.
template <class Interface>
class Win32WinControl : public Win32Control<Interface> {
public:
    void SetFocus() override { this->form_.MoveFocus(*this, this->Handle(), SelectsAllOnEntry()); }
    bool Focused() const override { return this->form_.Entered() == this; }

protected:
    using Win32Control<Interface>::Win32Control;

    virtual bool SelectsAllOnEntry() const = 0;

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_SETFOCUS: {
            const LRESULT result = this->Original(message, wParam, lParam);
            this->form_.FocusArrived(*this, this->Handle(), SelectsAllOnEntry());
            return result;
        }
        case WM_LBUTTONDOWN:
            // The entry runs before the press does its work, which may spend the press.
            if (GetFocus() != this->Handle() && !this->form_.MouseEntry(*this, this->Handle())) {
                return 0;
            }
            break;
        default:
            break;
        }
        return this->Original(message, wParam, lParam);
    }
};

class Win32Label final : public Win32Control<TLabel> {
public:
    Win32Label(TFormWindow& form, const TControlSpec& spec);

    std::string Caption() const override;

protected:
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool pressed_ = false;
};

class Win32Edit final : public Win32WinControl<TEdit> {
public:
    Win32Edit(TFormWindow& form, const TControlSpec& spec);

    std::string Text() const override;
    void SetText(const std::string& text) override;

protected:
    bool SelectsAllOnEntry() const override { return true; }
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class Win32Button final : public Win32WinControl<TButton> {
public:
    Win32Button(TFormWindow& form, const TControlSpec& spec);

    std::string Caption() const override;

protected:
    bool SelectsAllOnEntry() const override { return false; }
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The whole text of a window.
std::string WindowText(HWND window);

template <class Interface>
std::wstring Win32Control<Interface>::WideCaption(const TControlSpec& spec) {
    return spec.Caption != nullptr ? std::wstring(WideFromUtf8(spec.Caption)) : std::wstring();
}
