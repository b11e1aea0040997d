#include "toolkit/Form.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/WideText.h"

#include <objbase.h>
#include <windows.h>

namespace radix::toolkit {

namespace {

// The window session: the thread's COM apartment, through which a screen reader in another
// process reaches the objects that the controls answer WM_GETOBJECT with.
class Win32Session final : public TWindowSession {
public:
    Win32Session() : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Win32Session() override {
        if (comStarted_) {
            CoUninitialize();
        }
    }
    Win32Session(const Win32Session&) = delete;
    Win32Session& operator=(const Win32Session&) = delete;

private:
    bool comStarted_;
};

} // namespace

// The window class is registered once, with the icon.
std::unique_ptr<TWindowSession> StartWindowSession() {
    RegisterFormClass();
    return std::make_unique<Win32Session>();
}

namespace {

// The Tab key moves through a form's controls; the message loop takes it before the control,
// since the form is no dialog box.
bool TakeTabKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0 ||
        GetKeyState(VK_MENU) < 0) {
        return false;
    }
    TFormWindow* form = TFormWindow::Holding(message.hwnd);
    if (form == nullptr) {
        return false;
    }
    form->TabFrom(message.hwnd, GetKeyState(VK_SHIFT) < 0);
    return true;
}

// Esc and F1 click the control a form binds them to, wherever the focus is in the form.
bool TakeFormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.wParam != VK_ESCAPE && message.wParam != VK_F1) ||
        GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) {
        return false;
    }
    TFormWindow* form = TFormWindow::Holding(message.hwnd);
    return form != nullptr && form->PressKey(message.wParam);
}

} // namespace

bool RunMainForm(TForm& mainForm) {
    mainForm.Window().EndsApplication();
    mainForm.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TakeTabKey(message) || TakeFormKey(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

std::string ProgramFilePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Utf8FromWide(path);
}

std::string LowerCase(const std::string& text) {
    std::wstring wide = WideFromUtf8(text);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Utf8FromWide(wide);
}

} // namespace radix::toolkit
