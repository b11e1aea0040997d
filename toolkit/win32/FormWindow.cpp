#include "FormWindow.h"

#include "Controls.h"
#include "Density.h"
#include "Dispatch.h"
#include "WideText.h"

#include <algorithm>

namespace {

constexpr wchar_t FormClassName[] = L"RadixForm";

} // namespace

void RegisterFormClass() {
    static const ATOM registered = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, L"MAINICON");
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = FormClassName;
        return RegisterClassExW(&windowClass);
    }();
    static_cast<void>(registered);
}

TFormWindow::TFormWindow() {
    RegisterFormClass();
}

TFormWindow::~TFormWindow() {
    closing_ = true;
    if (handle_ != nullptr && IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    members_.clear();
    controls_.clear();
    for (const auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
}

void TFormWindow::SetProperties(const TFormProperties& properties) {
    fontName_ = WideFromUtf8(properties.FontName);
    activeControlName_ = properties.ActiveControl;
    formFont_ = properties.Font;
    designedDensity_ = properties.PixelsPerInch > 0 ? properties.PixelsPerInch : designedDensity_;
    designedTextHeight_ = properties.TextHeight > 0 ? properties.TextHeight : textHeight_;
    const UINT density = DensityAt(POINT{properties.Bounds.Left, properties.Bounds.Top});
    MeasureScale(density);
    // A sizeable frame with a system menu and a minimise box, no maximise box.
    constexpr DWORD style =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // The designed outer size holds the frame of the designer's screen; the client area inside
    // it scales with the controls, the frame is the system's at this density.
    const RECT designedFrame = FrameAt(style, 0, static_cast<UINT>(designedDensity_));
    const RECT frame = FrameAt(style, 0, density);
    const int clientWidth = properties.Bounds.Width - (designedFrame.right - designedFrame.left);
    const int clientHeight = properties.Bounds.Height - (designedFrame.bottom - designedFrame.top);
    handle_ = CreateWindowExW(0, FormClassName, WideFromUtf8(properties.Caption).c_str(), style,
                              properties.Bounds.Left, properties.Bounds.Top,
                              Scaled(clientWidth) + frame.right - frame.left,
                              Scaled(clientHeight) + frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TFormWindow::Procedure));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font(properties.Font)), FALSE);
}

HFONT TFormWindow::Font(const TFontStyle& style) {
    const std::pair<int, bool> key{style.Height, style.Bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // Character heights: a negative height asks for the character cell without its leading.
    HFONT font =
        CreateFontW(-Scaled(style.Height), 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fontName_.c_str());
    fonts_.emplace(key, font);
    return font;
}

void TFormWindow::AddControl(std::unique_ptr<TControl> control, HWND handle, TWinControl* focusable,
                             int tabOrder, const TControlPlacement& layout) {
    members_.push_back(Member{control.get(), handle, focusable, tabOrder, layout});
    controls_.push_back(std::move(control));
}

void TFormWindow::FinishBuild() {
    UpdateExtent();
    UpdateScrollBars();
}

void TFormWindow::ShowDesigned() {
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
    // Showing activates the window, and the activation enters the active control; where the
    // platform activates nothing (no desktop), the entry is made here.
    if (entered_ == nullptr) {
        SetForegroundWindow(handle_);
    }
    if (entered_ == nullptr) {
        EnterActiveControl();
    }
}

void TFormWindow::EnterActiveControl() {
    for (const Member& member : members_) {
        if (member.Focusable != nullptr && member.Control->Name() == activeControlName_) {
            member.Focusable->SetFocus();
            return;
        }
    }
}

void TFormWindow::MoveFocus(TWinControl& control, HWND handle, bool selectsAll) {
    if (closing_) {
        return;
    }
    if (entered_ == &control) {
        if (GetFocus() != handle) {
            SetFocus(handle);
        }
        ScrollIntoView(handle);
        return;
    }
    // Recorded before the focus moves, so the focus-in that follows is no second entry.
    entered_ = &control;
    SetFocus(handle);
    ScrollIntoView(handle);
    Enter(control, handle, selectsAll);
}

bool TFormWindow::MouseEntry(TWinControl& control, HWND handle) {
    if (closing_) {
        return false;
    }
    const unsigned modalRunsBefore = modalRuns_;
    entered_ = &control;
    SetFocus(handle);
    Enter(control, handle, false);
    return GetFocus() == handle && modalRuns_ == modalRunsBefore;
}

void TFormWindow::FocusArrived(TWinControl& control, HWND handle, bool selectsAll) {
    if (closing_ || entered_ == &control) {
        return;
    }
    entered_ = &control;
    Enter(control, handle, selectsAll);
}

void TFormWindow::Enter(TWinControl& control, HWND handle, bool selectsAll) {
    if (selectsAll) {
        SendMessageW(handle, EM_SETSEL, 0, -1);
    }
    DispatchEvent(control.OnEnter, control);
}

void TFormWindow::GiveFocusBack() {
    for (const Member& member : members_) {
        if (entered_ != nullptr && member.Focusable == entered_) {
            SetFocus(member.Handle);
        }
    }
}

void TFormWindow::TabFrom(HWND from, bool backwards) {
    std::vector<const Member*> cycle;
    for (const Member& member : members_) {
        if (member.Focusable != nullptr && member.TabOrder != NoTabOrder) {
            cycle.push_back(&member);
        }
    }
    if (cycle.empty()) {
        return;
    }
    std::stable_sort(cycle.begin(), cycle.end(),
                     [](const Member* a, const Member* b) { return a->TabOrder < b->TabOrder; });
    const auto current = std::find_if(cycle.begin(), cycle.end(), [from](const Member* member) {
        return member->Handle == from;
    });
    const std::size_t count = cycle.size();
    std::size_t index = current != cycle.end() ? static_cast<std::size_t>(current - cycle.begin())
                                               : (backwards ? 0 : count - 1);
    for (std::size_t step = 0; step < count; ++step) {
        index = backwards ? (index + count - 1) % count : (index + 1) % count;
        const Member& target = *cycle[index];
        if (IsWindowEnabled(target.Handle) && IsWindowVisible(target.Handle)) {
            target.Focusable->SetFocus();
            return;
        }
    }
}

TFormWindow* TFormWindow::Holding(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    wchar_t className[16] = {};
    if (root == nullptr || GetClassNameW(root, className, 16) == 0 ||
        std::wstring_view(className) != FormClassName) {
        return nullptr;
    }
    return reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

BOOL CALLBACK TFormWindow::KeepIfVisibleForm(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && Holding(window) != nullptr) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND TFormWindow::VisibleOnThisThread() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), KeepIfVisibleForm, reinterpret_cast<LPARAM>(&found));
    return found;
}

const TFormWindow::Member* TFormWindow::Find(HWND handle) const {
    for (const Member& member : members_) {
        if (member.Handle == handle) {
            return &member;
        }
    }
    return nullptr;
}

LRESULT CALLBACK TFormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Receive(message, wParam, lParam);
}

LRESULT TFormWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // A button's click; labels report their own clicks.
        if (HIWORD(wParam) == BN_CLICKED) {
            const Member* member = Find(reinterpret_cast<HWND>(lParam));
            if (member != nullptr && member->Focusable != nullptr) {
                DispatchEvent(member->Control->OnClick, *member->Control);
            }
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            // The first activation enters the active control; every later one gives the focus
            // back to the control entered last, which is no entry.
            if (entered_ == nullptr) {
                EnterActiveControl();
            } else if (Find(GetFocus()) == nullptr) {
                GiveFocusBack();
            }
            return 0;
        }
        break;
    case WM_SETFOCUS:
        GiveFocusBack();
        return 0;
    case WM_ENABLE:
        if (wParam == FALSE) {
            ++modalRuns_;
        }
        break;
    case WM_SIZE:
        UpdateScrollBars();
        break;
    case WM_DPICHANGED:
        ChangeDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel scrolls the form; with Shift held, sideways.
        Wheel((GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0 ? SB_HORZ : SB_VERT,
              -GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_MOUSEHWHEEL:
        Wheel(SB_HORZ, GET_WHEEL_DELTA_WPARAM(wParam));
        return TRUE;
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        closing_ = true;
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        closing_ = true;
        if (endsApplication_) {
            PostQuitMessage(0);
        }
        break;
    case WM_NCDESTROY: {
        // The last message: the window forgets this form before its own clean-up runs.
        HWND window = std::exchange(handle_, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TFormWindow::UpdateScrollBars() {
    if (extent_.cx == 0 && extent_.cy == 0) {
        return;
    }
    // Showing one scroll bar narrows the client area for the other: settle in two rounds.
    const auto setRange = [this](int bar, LONG extent, LONG page) {
        SCROLLINFO range{sizeof(SCROLLINFO),
                         SIF_RANGE | SIF_PAGE,
                         0,
                         static_cast<int>(extent) - 1,
                         static_cast<UINT>(page),
                         0,
                         0};
        SetScrollInfo(handle_, bar, &range, TRUE);
    };
    for (int round = 0; round < 2; ++round) {
        RECT client;
        GetClientRect(handle_, &client);
        setRange(SB_HORZ, extent_.cx, client.right);
        setRange(SB_VERT, extent_.cy, client.bottom);
    }
    // The range may have pulled the position back.
    ScrollTo(GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT));
}

void TFormWindow::Scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(handle_, bar, &info);
    int position = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP:
        position -= Scaled(LineStep);
        break;
    case SB_LINEDOWN:
        position += Scaled(LineStep);
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    ScrollBarTo(bar, position);
}

void TFormWindow::ScrollTo(int x, int y) {
    const int dx = scrolled_.x - x;
    const int dy = scrolled_.y - y;
    if (dx == 0 && dy == 0) {
        return;
    }
    scrolled_ = POINT{x, y};
    ScrollWindowEx(handle_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}
