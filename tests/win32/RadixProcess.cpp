/*
 * Starts the built program as a separate process and drives it from outside, through window
 * messages and injected input. A control is found by its designed place and class, not by an
 * identifier, and its handle is then remembered under its design name; the methods that take a
 * name go through that lookup. Most actions are posted and return before the program has handled
 * them, so a caller has to poll for the result with Eventually or Settled. The constructor returns
 * once the main window is visible, Close asks for a normal exit, and the destructor ends a process
 * that is still running.
 */
#include "tests/win32/RadixProcess.h"

#include <algorithm>
#include <array>
#include <climits>
#include <commctrl.h>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Also the sign by which the constructor recognises the main window, so it must match the
// program's caption exactly.
const std::wstring WindowCaption = L"Перевод из одной системы счисления в другую";

// Every control as the form description gives it: class, place, size, font height and weight.
constexpr std::array<DesignedControl, 37> Designed{{
    {"Label1", L"Static", 352, 32, 193, 16, 13, false},
    {"Label2", L"Static", 56, 32, 247, 13, 11, false},
    {"Label3", L"Static", 40, 152, 272, 13, 11, false},
    {"Label4", L"Static", 72, 216, 202, 13, 11, false},
    {"Label5", L"Static", 48, 368, 162, 20, 16, false},
    {"Label6", L"Static", 352, 48, 190, 16, 13, false},
    {"Label7", L"Static", 40, 104, 32, 13, 11, false},
    {"Label8", L"Static", 112, 48, 115, 13, 11, false},
    {"Label9", L"Static", 112, 168, 115, 13, 11, false},
    {"Edit1", L"Edit", 32, 120, 305, 28, 16, false},
    {"Edit2", L"Edit", 112, 64, 121, 28, 16, false},
    {"Edit3", L"Edit", 112, 184, 121, 28, 16, false},
    {"Edit4", L"Edit", 112, 232, 121, 28, 16, false},
    {"Edit5", L"Edit", 32, 400, 425, 28, 16, false},
    {"Button1", L"Button", 424, 128, 41, 41, 11, false},
    {"Button2", L"Button", 488, 128, 41, 41, 11, false},
    {"Button3", L"Button", 544, 128, 41, 41, 11, false},
    {"Button4", L"Button", 360, 176, 41, 41, 11, false},
    {"Button5", L"Button", 424, 176, 41, 41, 11, false},
    {"Button6", L"Button", 488, 176, 41, 41, 11, false},
    {"Button7", L"Button", 544, 176, 41, 41, 11, false},
    {"Button8", L"Button", 360, 224, 41, 41, 11, false},
    {"Button9", L"Button", 424, 224, 41, 41, 11, false},
    {"Button10", L"Button", 360, 128, 41, 41, 11, false},
    {"Button11", L"Button", 360, 288, 41, 41, 11, false},
    {"Button12", L"Button", 424, 288, 41, 41, 11, false},
    {"Button13", L"Button", 488, 288, 41, 41, 11, false},
    {"Button14", L"Button", 360, 336, 41, 41, 11, false},
    {"Button15", L"Button", 424, 336, 41, 41, 11, false},
    {"Button16", L"Button", 488, 336, 41, 41, 11, false},
    {"Button17", L"Button", 104, 272, 137, 81, 13, true},
    {"Button18", L"Button", 360, 80, 41, 41, 20, false},
    {"Button19", L"Button", 424, 80, 41, 41, 11, false},
    {"Button20", L"Button", 488, 224, 41, 41, 20, true},
    {"Button21", L"Button", 488, 392, 113, 41, 11, false},
    {"Label10", L"Static", 584, 456, 28, 13, 11, false},
    {"Label11", L"Static", 360, 382, 90, 13, 11, false},
}};

// A failed query gives length 0 and so an empty name, which matches no class.
std::wstring ClassOf(HWND window) {
    std::array<wchar_t, 64> name{};
    const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return std::wstring(name.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// Shared by both enumerations below; found carries the address of the vector to fill. TRUE keeps
// the enumeration going to its end.
BOOL CALLBACK Collect(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// Top-level windows only, hidden ones included, so callers test for visibility themselves.
std::vector<HWND> ThreadWindows(DWORD thread) {
    std::vector<HWND> windows;
    EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// EnumChildWindows also goes down into children of children, so the result is not limited to
// direct children.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

// Turns the screen position of the child's outer corner into the parent's client coordinates, the
// system in which the table of designed places is compared.
POINT ClientPlace(HWND parent, HWND child) {
    RECT place;
    GetWindowRect(child, &place);
    POINT corner{place.left, place.top};
    ScreenToClient(parent, &corner);
    return corner;
}

// A client rectangle starts at (0, 0), so right and bottom are its width and height: 115 by 13
// gives (57, 6). The x goes into the low word and the y into the high word, as mouse messages
// expect.
LPARAM CentreOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
}

} // namespace

std::span<const DesignedControl> DesignedControls() {
    return Designed;
}

// A negative height asks for the height of the characters without the internal leading; a positive
// one would mean the whole cell and give a smaller face. The object owns the font until its
// destructor.
FormFont::FormFont(int height, bool bold)
    : font_(CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif")) {}

FormFont::~FormFont() {
    DeleteObject(font_);
}

// The previous font is selected back before the device context is released, so that font_ is in no
// context when the destructor deletes it.
TEXTMETRICW FormFont::Metrics() const {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics;
}

// From the font's own table of character widths, not through DrawTextW, the call the program
// lays its captions out with: a fault in that layout then shows here. The face is a bitmap font
// without kerning, so a line is as wide as its characters' advances added up.
SIZE FormFont::TextSize(const std::wstring& text) const {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font_);
    LONG width = 0;
    for (const wchar_t character : text) {
        INT advance = 0;
        // The same character as first and last of the range asks for one advance.
        GetCharWidth32W(screen, character, character, &advance);
        width += advance;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    // One line's height, whatever the text holds: line breaks are not laid out here.
    return SIZE{width, metrics.tmHeight};
}

// The form's font height of 11 belongs to 96 dots per inch and is scaled with rounding to the
// nearest: at 120 it is 13.75 and becomes 14. The result is the height of the whole text cell, not
// that font height.
int FormTextHeightAt(int density) {
    return static_cast<int>(FormFont(MulDiv(11, density, 96), false).Metrics().tmHeight);
}

// Uses the vertical density of the screen as the test process itself sees it.
int FormTextHeightHere() {
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return FormTextHeightAt(density);
}

std::wstring BuiltProgram() {
    std::wstring path = RADIX_PROGRAM;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// The condition is tested before the clock, so it runs at least once even with a time of 0, and
// once more after the last sleep. A condition that blocks can stretch the wait past the deadline.
bool Eventually(const std::function<bool()>& condition, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (GetTickCount64() > deadline) {
            return false;
        }
        Sleep(10);
    }
}

// Stricter than Eventually: the condition must be true at each look for 200 ms on end, which rules
// out a state that is only passed through. If it is true at 50 ms, false at 120 and true again
// from 130, success comes at 330 at the earliest. A change between two looks, 10 ms apart, goes
// unnoticed.
bool Settled(const std::function<bool()>& condition, DWORD milliseconds) {
    constexpr ULONGLONG SettleTime = 200;
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    // Zero means that the condition does not hold at present.
    ULONGLONG heldSince = 0;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (!condition()) {
            heldSince = 0;
        } else if (heldSince == 0) {
            heldSince = now;
        } else if (now - heldSince >= SettleTime) {
            return true;
        }
        if (now > deadline) {
            return false;
        }
        Sleep(10);
    }
}

// Sends the messages itself because GetWindowTextW does not fetch the text of a control in another
// process. The time limits keep a hung program from hanging the test. A window that vanishes in
// between counts as empty text; a living one that does not answer is an error.
std::wstring WindowTextOf(HWND window) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) == 0) {
        if (!IsWindow(window)) {
            return L""; // a box that closed while it was read
        }
        throw std::runtime_error("the program does not answer WM_GETTEXTLENGTH, error " +
                                 std::to_string(GetLastError()));
    }
    // One place more than the length, since WM_GETTEXT counts the terminating null in the size it
    // is given.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, 2000, &copied) == 0) {
        if (!IsWindow(window)) {
            return L"";
        }
        throw std::runtime_error("the program does not answer WM_GETTEXT, error " +
                                 std::to_string(GetLastError()));
    }
    // The copied count leaves out the null, so this drops it, and also the rest of the buffer if
    // the text grew shorter between the two messages.
    text.resize(copied);
    return text;
}

RadixProcess::RadixProcess(const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Quoted so that a path with spaces stays one argument. CreateProcessW may write into its
    // command line, which is why it gets a buffer of its own and not a constant.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_)) {
        throw std::runtime_error("cannot start the program");
    }
    // Searches the windows of the process's first thread, the one that the other methods also ask
    // for focus, boxes and tips. Visibility and caption must both match before window_ is set.
    const bool shown = Eventually([this] {
        for (HWND window : ThreadWindows(process_.dwThreadId)) {
            if (IsWindowVisible(window) && WindowTextOf(window) == WindowCaption) {
                window_ = window;
                return true;
            }
        }
        return false;
    });
    if (!shown) {
        TerminateProcess(process_.hProcess, 1);
        throw std::runtime_error("the window did not appear");
    }
}

RadixProcess::~RadixProcess() {
    // A wait of 0 only asks whether the process still runs; after a successful Close it does not.
    // TerminateProcess returns before the process is gone, hence the second wait.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// Looks a name up once and keeps the handle in found_, so later calls return the same control even
// if it has moved since. The first lookup needs the control at its designed place: both scaled
// coordinates must match exactly, and the class too, in any letter case.
HWND RadixProcess::Control(const std::string& name) const {
    if (const auto known = found_.find(name); known != found_.end()) {
        return known->second;
    }
    for (const DesignedControl& designed : Designed) {
        if (name != designed.Name) {
            continue;
        }
        for (HWND child : Children(window_)) {
            const POINT place = ClientPlace(window_, child);
            if (place.x == Scaled(designed.Left) && place.y == Scaled(designed.Top) &&
                _wcsicmp(ClassOf(child).c_str(), designed.Class) == 0) {
                found_.emplace(name, child);
                return child;
            }
        }
        // The name is known but no window lies there; a name that is not in the table gets the
        // other error below.
        throw std::runtime_error("no control at the place of " + name);
    }
    throw std::runtime_error("no designed place for " + name);
}

// Returns the design name, an empty string when nothing has the focus, or a description in
// brackets for a window outside the table. The search calls Control for the names in turn, so it
// throws if one of them cannot be found.
std::string RadixProcess::FocusedControl() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || info.hwndFocus == nullptr) {
        return "";
    }
    for (const DesignedControl& designed : Designed) {
        if (Control(designed.Name) == info.hwndFocus) {
            return designed.Name;
        }
    }
    // Named for the failure message: which window holds the focus instead.
    const std::wstring className = ClassOf(info.hwndFocus);
    return std::string(info.hwndFocus == window_ ? "(the main window" : "(another window") +
           ", class " + std::string(className.begin(), className.end()) + ")";
}

void RadixProcess::Click(const std::string& name) const {
    HWND control = Control(name);
    if (!IsWindowEnabled(control)) {
        throw std::runtime_error(name + " is disabled and takes no click");
    }
    // A posted BM_CLICK: a sent one would wait inside the box that the click may open.
    if (_wcsicmp(ClassOf(control).c_str(), L"Button") == 0) {
        PostMessageW(control, BM_CLICK, 0, 0);
        return;
    }
    // Other classes, such as the edits and labels, get a press and a release at the centre, where
    // a button would have simulated both by itself.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, CentreOf(control));
    PostMessageW(control, WM_LBUTTONUP, 0, CentreOf(control));
}

// Only the message is posted and the real cursor stays where it is. The point lies one pixel from
// the left edge, at half height.
void RadixProcess::MoveMouseTo(const std::string& name) const {
    HWND control = Control(name);
    RECT client;
    GetClientRect(control, &client);
    PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(1, client.bottom / 2));
}

// The smallest rectangle around all the designed controls, in client coordinates of the main
// window.
RECT RadixProcess::FormPlace() const {
    // Starts inside out, so that the first control replaces all four sides: any left is below
    // LONG_MAX and any right above LONG_MIN.
    RECT form{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (const DesignedControl& designed : Designed) {
        RECT place;
        GetWindowRect(Control(designed.Name), &place);
        // The count of 2 treats the rectangle as two points, its top-left and bottom-right
        // corners.
        MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&place), 2);
        form = RECT{std::min(form.left, place.left), std::min(form.top, place.top),
                    std::max(form.right, place.right), std::max(form.bottom, place.bottom)};
    }
    return form;
}

// Uses real input rather than a posted message, so the system itself chooses the receiving window
// and keeps the state of Shift. The cursor is therefore put on the control's centre first.
void RadixProcess::TurnWheel(const std::string& name, int notches, bool shift) const {
    RECT place;
    GetWindowRect(Control(name), &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    std::vector<INPUT> inputs;
    const auto key = [&](DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_SHIFT;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift) {
        key(0);
    }
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // Negative notches turn the wheel towards the user: -2 gives -240, which the unsigned field
    // holds as the same bits.
    wheel.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    inputs.push_back(wheel);
    if (shift) {
        key(KEYEVENTF_KEYUP);
    }
    // Handed over in one call, so that no other input can come between Shift down, the wheel and
    // Shift up.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Posts finished characters straight to the control, so neither the focus nor the keyboard layout
// plays a part, and no key-down message goes with them.
void RadixProcess::Type(const std::string& name, const std::wstring& characters) const {
    HWND control = Control(name);
    for (const wchar_t character : characters) {
        PostMessageW(control, WM_CHAR, character, 1);
    }
}

// Goes to the control that has the focus, as a real key would, and throws when there is none.
void RadixProcess::PressKey(WORD virtualKey) const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || info.hwndFocus == nullptr) {
        throw std::runtime_error("no control has the focus for the key");
    }
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count and the scan code starts at bit 16. For Enter, scan code
    // 0x1C, this gives 0x001C0001, and 0xC01C0001 on release, where the top bits say that the key
    // was down and goes up.
    PostMessageW(info.hwndFocus, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1u | scanCode << 16));
    PostMessageW(info.hwndFocus, WM_KEYUP, virtualKey,
                 static_cast<LPARAM>(1u | scanCode << 16 | 0xC0000000u));
}

// A posted message would not change the key state that a program reads with GetKeyState, so Shift
// has to be injected as input. It is pressed first and released last, around the key; the strokes
// go to whatever window has the keyboard at that time.
void RadixProcess::PressShiftedKey(WORD virtualKey) const {
    std::array<INPUT, 4> inputs{};
    const std::array<std::pair<WORD, DWORD>, 4> strokes{{{VK_SHIFT, 0},
                                                         {virtualKey, 0},
                                                         {virtualKey, KEYEVENTF_KEYUP},
                                                         {VK_SHIFT, KEYEVENTF_KEYUP}}};
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        inputs[index].type = INPUT_KEYBOARD;
        inputs[index].ki.wVk = strokes[index].first;
        inputs[index].ki.dwFlags = strokes[index].second;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Posted because some system commands, such as moving or sizing, run a loop of their own, and a
// sent message would wait for its end.
void RadixProcess::SystemCommand(WPARAM command) const {
    PostMessageW(window_, WM_SYSCOMMAND, command, 0);
}

// Width and height are those of the whole window with its frame, in pixels, not scaled from the
// design.
void RadixProcess::Resize(int width, int height) const {
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Replaces the whole text with WM_SETTEXT; the clipboard and the selection are not used. The
// message is sent, so the call waits up to two seconds for the control to take it.
void RadixProcess::Paste(const std::string& name, const std::wstring& text) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(Control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, 2000, &result);
}

std::wstring RadixProcess::Text(const std::string& name) const {
    return WindowTextOf(Control(name));
}

bool RadixProcess::Enabled(const std::string& name) const {
    return IsWindowEnabled(Control(name)) != FALSE;
}

// The first visible dialog of the program's first thread besides the main window; null when none
// is open.
HWND RadixProcess::FindBox() const {
    for (HWND window : ThreadWindows(process_.dwThreadId)) {
        if (window != window_ && IsWindowVisible(window) && ClassOf(window) == L"#32770") {
            return window;
        }
    }
    return nullptr;
}

// A tooltip window can exist while hidden, so visibility decides, not existence.
bool RadixProcess::TipShown() const {
    const std::vector<HWND> windows = ThreadWindows(process_.dwThreadId);
    return std::any_of(windows.begin(), windows.end(), [](HWND window) {
        return IsWindowVisible(window) && _wcsicmp(ClassOf(window).c_str(), TOOLTIPS_CLASSW) == 0;
    });
}

std::optional<BoxSeen> RadixProcess::OpenBox() const {
    HWND box = FindBox();
    if (box == nullptr) {
        return std::nullopt;
    }
    // The texts are read while the program runs on: a box that closes meanwhile leaves empty
    // strings here, not an error.
    BoxSeen seen{box, WindowTextOf(box), L""};
    // The text is the box's one static control that is no icon.
    for (HWND child : Children(box)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (_wcsicmp(ClassOf(child).c_str(), L"Static") == 0 && (style & SS_TYPEMASK) != SS_ICON) {
            seen.Text += WindowTextOf(child);
        }
    }
    return seen;
}

void RadixProcess::PressOk() const {
    HWND box = FindBox();
    if (box == nullptr) {
        throw std::runtime_error("no box to answer");
    }
    // Posted, so the box may still be open when this returns.
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

// Needs the exact caption, and reads it by message from each visible window it tries, so a window
// that does not answer makes this throw.
HWND RadixProcess::ShownWindow(const std::wstring& caption) const {
    for (HWND window : ThreadWindows(process_.dwThreadId)) {
        if (window != window_ && IsWindowVisible(window) && WindowTextOf(window) == caption) {
            return window;
        }
    }
    return nullptr;
}

// The first match in enumeration order, at any depth below the window; null when there is none.
HWND RadixProcess::ChildOfClass(HWND window, const wchar_t* className) const {
    for (HWND child : Children(window)) {
        if (_wcsicmp(ClassOf(child).c_str(), className) == 0) {
            return child;
        }
    }
    return nullptr;
}

// Asks as the user does, through WM_CLOSE, and gives the exit code. No value means that the
// program was still running after five seconds, for instance because a box is open; the destructor
// then ends it.
std::optional<DWORD> RadixProcess::Close() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}
