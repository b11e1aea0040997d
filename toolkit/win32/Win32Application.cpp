#include "Application.h"
#include "FormWindow.h"
#include "WideText.h"

#include <objbase.h>
#include <windows.h>

TApplication Application;

// The window session: the thread's COM apartment, through which a screen reader in another
// process reaches the objects that the controls answer WM_GETOBJECT with. The window class is
// registered once, with the icon.
struct TApplication::Session {
    Session() : comStarted(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Session() {
        if (comStarted) {
            CoUninitialize();
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool comStarted;
};

TApplication::TApplication() = default;

TApplication::~TApplication() {
    forms_.clear();
    session_.reset();
}

void TApplication::Initialize() {
    if (!session_) {
        session_ = std::make_unique<Session>();
    }
    RegisterFormClass();
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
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

} // namespace

void TApplication::Run() {
    if (!forms_.empty()) {
        TFormWindow& main = forms_.front()->Window();
        main.EndsApplication();
        forms_.front()->Show();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (TakeTabKey(message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    forms_.clear();
    session_.reset();
}

std::string TApplication::Title() const {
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
    return DefaultTitle(Utf8FromWide(path));
}

std::string DefaultTitle(const std::string& programFilePath) {
    std::wstring name = WideFromUtf8(programFilePath);
    if (const std::size_t folder = name.find_last_of(L"\\/"); folder != std::wstring::npos) {
        name.erase(0, folder + 1);
    }
    if (const std::size_t dot = name.find(L'.'); dot != std::wstring::npos) {
        name.resize(dot);
    }
    if (!name.empty()) {
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    }
    return Utf8FromWide(name);
}
