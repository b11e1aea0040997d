/*
 * Runs a form as a native window: builds it and its controls, and turns window messages into
 * events, focus moves and scrolling. SetProperties must come first, as it creates the window and
 * the scale; then the Create methods add controls, FinishBuild measures them and ShowDesigned
 * shows the form. From then on Procedure finds the form through the window's user data and passes
 * messages to Receive. The list of members ties each control to its handle and design layout, and
 * entries_ remembers which control was entered, which decides where the focus returns.
 */
#include "toolkit/win32/FormWindow.h"

#include "toolkit/shared/Dispatch.h"
#include "toolkit/shared/Entries.h"
#include "toolkit/shared/TabCycle.h"
#include "toolkit/win32/Density.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/Win32Controls.h"
#include "toolkit/win32/Win32Memo.h"

#include <algorithm>

namespace radix::toolkit {

namespace {

constexpr wchar_t FormClassName[] = L"RadixForm";

} // namespace

void RegisterFormClass() {
    // The static runs the registration once per process, however many forms are made.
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

TFormWindow::TFormWindow(TEntries& entries) : entries_(entries) {
    RegisterFormClass();
}

TFormWindow::~TFormWindow() {
    // The entry ends while the controls still exist. DestroyWindow then sends its last messages
    // through Receive, which may look at the members, so the lists are cleared after it, and the
    // fonts go last, when no control window uses them. The handle is already null if the window
    // was closed for good earlier.
    entries_.End();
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
    formFont_ = properties.Font;
    designedDensity_ = properties.PixelsPerInch > 0 ? properties.PixelsPerInch : designedDensity_;
    designedTextHeight_ = properties.TextHeight > 0 ? properties.TextHeight : textHeight_;
    // The scale is measured for the monitor under the designed top left corner, before the window
    // exists. It has to precede the Scaled and Font calls below, which depend on it.
    const UINT density = DensityAt(POINT{properties.Bounds.Left, properties.Bounds.Top});
    MeasureScale(density);
    // A sizeable frame with a system menu and a minimise box, no maximise box.
    constexpr DWORD style =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // The designed outer size holds the frame of the designer's screen; the client area inside
    // it scales with the controls, the frame is the system's at this density.
    const RECT designedFrame = FrameAt(style, 0, static_cast<UINT>(designedDensity_));
    const RECT frame = FrameAt(style, 0, density);
    // Example: a designed width of 400 with a 16-pixel frame leaves a client width of 384. At a
    // scale of 1.5 that becomes 576, and a frame of 20 at the real density gives a window 596
    // wide.
    const int clientWidth = properties.Bounds.Width - (designedFrame.right - designedFrame.left);
    const int clientHeight = properties.Bounds.Height - (designedFrame.bottom - designedFrame.top);
    handle_ = CreateWindowExW(0, FormClassName, WideFromUtf8(properties.Caption).c_str(), style,
                              properties.Bounds.Left, properties.Bounds.Top,
                              Scaled(clientWidth) + frame.right - frame.left,
                              Scaled(clientHeight) + frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The form takes over only after CreateWindowExW has returned. Messages sent during creation
    // go to DefWindowProcW, so Receive does not run while handle_ is still unset.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TFormWindow::Procedure));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font(properties.Font)), FALSE);
}

HFONT TFormWindow::Font(const TFontStyle& style, bool fixedPitch) {
    // The key holds the unscaled height, so a cached font fits one density only; ChangeDensity
    // therefore empties the cache before it asks for fonts again. The form owns the fonts, and
    // controls merely borrow the handles.
    const TFontKey key{style.Height, style.Bold, fixedPitch};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // Character heights: a negative height asks for the character cell without its leading.
    HFONT font = CreateFontW(-Scaled(style.Height), 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             fixedPitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE,
                             fixedPitch ? L"Courier New" : fontName_.c_str());
    fonts_.emplace(key, font);
    return font;
}

// Creates the control and records what later steps need: its handle, its design layout and, for
// controls that can take the focus, a TWinControl pointer. That pointer stays null for a label,
// and other methods use this to tell labels apart. What depends on the control's type is settled
// at compile time.
template <class Control>
Control& TFormWindow::Add(const TControlLayout& layout) {
    constexpr bool fitsCaption = std::is_same_v<Control, Win32Label>;
    constexpr bool fixedPitch = std::is_same_v<Control, Win32Memo>;
    auto control = std::make_unique<Control>(*this, layout);
    // Moving the unique_ptr into the list does not move the control, so this reference and the
    // pointers in Member stay valid as the lists grow.
    Control& created = *control;
    TWinControl* focusable = nullptr;
    if constexpr (std::is_base_of_v<TWinControl, Control>) {
        focusable = &created;
    }
    members_.push_back(
        Member{&created, created.Handle(), focusable,
               ControlPlacement{layout.Bounds, layout.Font, fitsCaption, fixedPitch}});
    controls_.push_back(std::move(control));
    return created;
}

TLabel& TFormWindow::CreateLabel(const TControlLayout& layout) {
    return Add<Win32Label>(layout);
}

TEdit& TFormWindow::CreateEdit(const TControlLayout& layout) {
    return Add<Win32Edit>(layout);
}

TButton& TFormWindow::CreateButton(const TControlLayout& layout) {
    return Add<Win32Button>(layout);
}

TMemo& TFormWindow::CreateMemo(const TControlLayout& layout) {
    return Add<Win32Memo>(layout);
}

void TFormWindow::BindKeys(const TFormKeys& keys) {
    keys_ = keys;
    // The cast gives null both for an unbound key and for a control that is not a label; neither
    // gets a shortcut text.
    if (auto* label = dynamic_cast<Win32Label*>(keys.F1)) {
        label->SetShortcut(L"F1");
    }
}

bool TFormWindow::PressKey(WPARAM virtualKey) {
    TControl* control = virtualKey == VK_ESCAPE ? keys_.Escape
                        : virtualKey == VK_F1   ? keys_.F1
                                                : nullptr;
    if (control == nullptr) {
        return false;
    }
    // A key bound to a disabled control is still reported as handled, so the caller can tell it
    // from a key bound to nothing, for which the result is false.
    if (control->Enabled()) {
        DispatchEvent(control->OnClick, *control);
    }
    return true;
}

// Comes after the last control is added, because the extent is taken from the places of the
// members' windows.
void TFormWindow::FinishBuild(std::span<TWinControl* const> tabCycle) {
    tabCycle_.assign(tabCycle.begin(), tabCycle.end());
    UpdateExtent();
    UpdateScrollBars();
}

void TFormWindow::ShowDesigned(TWinControl* activeControl) {
    if (Shown()) {
        SetForegroundWindow(handle_);
        return;
    }
    // Has to be set before ShowWindow, which activates the window during the call; WM_ACTIVATE
    // then reads this field. A form that is already shown keeps its earlier value.
    activeControl_ = activeControl;
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
    // Showing activates the window, and the activation enters the active control; where the
    // platform activates nothing (no desktop), the entry is made here.
    if (entries_.Entered() == nullptr) {
        SetForegroundWindow(handle_);
    }
    if (entries_.Entered() == nullptr) {
        EnterActiveControl();
    }
}

void TFormWindow::EnterActiveControl() {
    if (activeControl_ != nullptr) {
        activeControl_->SetFocus();
    }
}

void TFormWindow::GiveFocusBack() {
    for (const Member& member : members_) {
        // The null test matters: a label's Focusable is null too, so without it a form with
        // nothing entered would give the focus to a label.
        if (entries_.Entered() != nullptr && member.Focusable == entries_.Entered()) {
            SetFocus(member.Handle);
        }
    }
}

void TFormWindow::RunLater(std::function<void()> task) {
    queued_.push_back(std::move(task));
    // Only the task that finds the queue empty posts a message. Three tasks queued before it
    // arrives share that one message and run in order.
    if (queued_.size() == 1) {
        PostMessageW(handle_, RunQueuedMessage, 0, 0);
    }
}

// The queue is emptied before the first task runs. A task that calls RunLater thus starts a new
// queue, which posts its own message, and does not disturb the list being walked.
void TFormWindow::RunQueued() {
    // A task may queue more: they wait for the next message.
    for (const std::function<void()>& task : std::exchange(queued_, {})) {
        task();
    }
}

void TFormWindow::TabFrom(HWND from, bool backwards) {
    // If the focus is on something that is not a member, null is passed as the current control.
    const Member* current = Find(from);
    TWinControl* next =
        NextInTabCycle(tabCycle_, current != nullptr ? current->Focusable : nullptr, backwards,
                       [this](const TWinControl& control) {
                           const auto member =
                               std::find_if(members_.begin(), members_.end(), [&](const Member& m) {
                                   return m.Focusable == &control;
                               });
                           // Asks the windows themselves, so that Tab passes over a control that
                           // is greyed or hidden at this moment. If no control qualifies and the
                           // result is null, the focus stays where it is.
                           return member != members_.end() && IsWindowEnabled(member->Handle) &&
                                  IsWindowVisible(member->Handle);
                       });
    if (next != nullptr) {
        next->SetFocus();
    }
}

TFormWindow* TFormWindow::Holding(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    // Fifteen characters and the terminator are enough for the form's class name; a longer name is
    // cut off and cannot match. The class is checked before the user data is read, since in a
    // window of another class that number need not be a form pointer.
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
        // FALSE ends the enumeration, so the first visible form found is the one returned; with
        // none, the caller's handle stays null.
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
    // The pointer is null once WM_NCDESTROY has cleared it, and late messages then get the default
    // treatment.
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Receive(message, wParam, lParam);
}

// A case that returns has dealt with the message completely; one that breaks lets the system's
// default handling follow.
LRESULT TFormWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case RunQueuedMessage:
        RunQueued();
        return 0;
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
        // The high word is not zero when the window is minimised, and there is then no point in
        // moving the focus.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            // The first activation enters the active control; every later one gives the focus
            // back to the control entered last, which is no entry.
            if (entries_.Entered() == nullptr) {
                EnterActiveControl();
            } else if (Find(GetFocus()) == nullptr) {
                GiveFocusBack();
            }
            return 0;
        }
        break;
    // The form's own window has no use for the keyboard, so focus that lands on it is passed to
    // the control entered last, if there is one.
    case WM_SETFOCUS:
        GiveFocusBack();
        return 0;
    case WM_ENABLE:
        // A window is disabled when a modal box opens over it, so the counter rises with each such
        // run; being enabled again does not lower it.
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
    // Turning the wheel away from the user gives a positive delta and must lower the scroll
    // position, hence the minus sign. The horizontal wheel is positive to the right, as the
    // position is, and is passed on unchanged.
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
        // A form that does not end the application is only hidden, so its window and controls
        // remain and can be shown again.
        if (!endsApplication_) {
            Hide();
            return 0;
        }
        entries_.End();
        // WM_DESTROY and WM_NCDESTROY arrive within this call, so handle_ is null when it returns.
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        entries_.End();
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
    // Nothing has been measured yet, as when WM_SIZE arrives before FinishBuild.
    if (extent_.cx == 0 && extent_.cy == 0) {
        return;
    }
    // Showing one scroll bar narrows the client area for the other: settle in two rounds.
    const auto setRange = [this](int bar, LONG extent, LONG page) {
        // The maximum is inclusive, hence the minus one. An extent of 500 with a page of 300 gives
        // the range 0 to 499 and a last position of 200; once the page covers the extent, the
        // system hides the bar.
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
        // Taken from the scroll information because the message itself carries only 16 bits of the
        // position.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        // Beyond the last reachable position on purpose of the request; ScrollBarTo clamps it, in
        // the example above from 499 to 200.
        position = info.nMax;
        break;
    default:
        return;
    }
    ScrollBarTo(bar, position);
}

void TFormWindow::ScrollTo(int x, int y) {
    // The content moves against the position: going from 0 to 100 shifts the controls by -100.
    const int dx = scrolled_.x - x;
    const int dy = scrolled_.y - y;
    if (dx == 0 && dy == 0) {
        return;
    }
    // This offset must match where the child windows really are, since PlaceControl subtracts it
    // and UpdateExtent adds it back. The scroll bars are not touched here; callers set them.
    scrolled_ = POINT{x, y};
    ScrollWindowEx(handle_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

} // namespace radix::toolkit
