// The box of MessageDlg as the Win32 back end builds it, opened for real and inspected from a
// second thread while its modal loop runs.

#include "toolkit/shared/Entries.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/MessageBoxes.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <windows.h>

using namespace radix::toolkit;

namespace {

// Filled on the inspecting thread and handed to the test through the future. The defaults stand
// for a box that never appeared: empty strings and false flags, so the expectations on them fail.
struct Seen {
    std::wstring Caption;
    std::wstring Text;
    RECT Box{};
    RECT TextPlace{};
    bool OkIsDefault = false;
    bool OkHasFocus = false;
    bool HasIcon = false;
    bool ClosedAsAsked = false;
};

// Callback of EnumThreadWindows; found carries the address of the caller's HWND. #32770 is the
// system's class name for dialogs. Returning FALSE ends the enumeration at the first match, and
// without a match the caller's handle keeps its null.
BOOL CALLBACK FindBoxOfThread(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Reads at most 511 characters. The 600 characters of the wrapping test would be cut here, but
// that test compares only the caption and the place of the text.
std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// GetFocus knows only the calling thread's own focus, so the inspecting thread has to ask about
// the box's thread this way. Null means that the query failed or that nothing has the focus.
HWND FocusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// Counts its sleeps rather than the clock: 5000 gives 500 checks 10 ms apart and one last check
// after the final sleep. A slow condition makes the wait longer than the number says.
bool Within(DWORD milliseconds, const std::function<bool()>& condition) {
    for (DWORD waited = 0; waited < milliseconds; waited += 10) {
        if (condition()) {
            return true;
        }
        Sleep(10);
    }
    return condition();
}

// Waits for the box of the thread, notes what it shows and closes it in the given way; a box
// that stays open is then closed by its OK, so that the test goes on.
Seen InspectAndClose(DWORD thread, const std::function<void(HWND box)>& close) {
    HWND box = nullptr;
    // Up to 500 looks, 10 ms apart, give the box about five seconds to appear.
    for (int attempt = 0; attempt < 500 && box == nullptr; ++attempt) {
        EnumThreadWindows(thread, FindBoxOfThread, reinterpret_cast<LPARAM>(&box));
        Sleep(10);
    }
    Seen seen;
    if (box == nullptr) {
        return seen;
    }
    seen.Caption = TextOf(box);
    GetWindowRect(box, &seen.Box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        // The control type sits in the low bits of the style, so it is masked out before the
        // comparison. Icon and text are both of class Static and differ only in this type.
        if (_wcsicmp(name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
            seen.HasIcon = true;
        } else if (_wcsicmp(name, L"Static") == 0) {
            seen.Text = TextOf(child);
            GetWindowRect(child, &seen.TextPlace);
        } else if (GetDlgCtrlID(child) == IDOK) {
            seen.OkIsDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        }
    }
    HWND ok = GetDlgItem(box, IDOK);
    // The box can be visible before its button has the focus. Waiting here also matters for the
    // ways that post a key, since PostKey sends it to whatever has the focus at that moment.
    seen.OkHasFocus = Within(5000, [&] { return FocusOf(thread) == ok; });
    close(box);
    // The ways of closing only post messages, so the window goes later, when the box's own loop
    // has handled them.
    seen.ClosedAsAsked = Within(5000, [&] { return IsWindow(box) == FALSE; });
    // Without this click ShowMessageBox would not return and the test would hang. ClosedAsAsked
    // stays false, so the failure is still reported.
    if (!seen.ClosedAsAsked) {
        PostMessageW(ok, BM_CLICK, 0, 0);
    }
    return seen;
}

// Posted, not sent: a dialog's loop recognises Enter and Escape among the messages it takes from
// the queue. In 0xC0000001 the low 1 is the repeat count, and the two top bits mark a key that was
// down and is now released.
void PostKey(DWORD thread, WORD key) {
    HWND focus = FocusOf(thread);
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// One way for a user to close the box. Close runs on the inspecting thread; it gets the thread for
// keys and the box for direct messages.
struct ClosingWay {
    const char* Name;
    std::function<void(DWORD thread, HWND box)> Close;
};

// GoogleTest finds this by its name and prints the row with it, in place of the bytes of the
// struct.
void PrintTo(const ClosingWay& way, std::ostream* out) {
    *out << way.Name;
}

class MessageBoxClosing : public ::testing::TestWithParam<ClosingWay> {};

TEST_P(MessageBoxClosing, ShowsTheWarningCentredWithItsIconAndOneDefaultOk) {
    // Taken before the second thread starts; inside the lambda the call would name the inspecting
    // thread, which owns no box.
    const DWORD thread = GetCurrentThreadId();
    // The launch policy is needed: a deferred task would start only at get(), which is not reached
    // while ShowMessageBox blocks this thread.
    auto inspection = std::async(std::launch::async, [&] {
        return InspectAndClose(thread, [&](HWND box) { GetParam().Close(thread, box); });
    });
    ShowMessageBox(TBoxKind::Warning, "Warning", "Вы не ввели основание!");
    const Seen seen = inspection.get();
    EXPECT_EQ(seen.Caption, L"Warning");
    EXPECT_EQ(seen.Text, L"Вы не ввели основание!");
    EXPECT_TRUE(seen.HasIcon);
    EXPECT_TRUE(seen.OkIsDefault);
    EXPECT_TRUE(seen.OkHasFocus);
    EXPECT_TRUE(seen.ClosedAsAsked);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // For a centred box the two edges add up to the screen's width: 300 wide on 1920 gives 810 +
    // 1110 = 1920. An odd remainder shifts the sum by one, hence the tolerance.
    EXPECT_LE(std::abs(seen.Box.left + seen.Box.right - screenWidth), 1);
    EXPECT_LE(std::abs(seen.Box.top + seen.Box.bottom - screenHeight), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MessageBoxClosing,
    ::testing::Values(
        ClosingWay{"OkButton",
                   [](DWORD, HWND box) { PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }},
        ClosingWay{"EnterKey", [](DWORD thread, HWND) { PostKey(thread, VK_RETURN); }},
        ClosingWay{"EscapeKey", [](DWORD thread, HWND) { PostKey(thread, VK_ESCAPE); }},
        ClosingWay{"CloseBox", [](DWORD, HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }}),
    [](const ::testing::TestParamInfo<ClosingWay>& row) { return std::string(row.param.Name); });

TEST(MessageBoxText, WrapsAtHalfTheScreenWidth) {
    std::string text;
    for (int word = 0; word < 60; ++word) {
        text += "основание ";
    }
    const DWORD thread = GetCurrentThreadId();
    auto inspection = std::async(std::launch::async, [&] {
        return InspectAndClose(
            thread, [](HWND box) { PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); });
    });
    ShowMessageBox(TBoxKind::Error, "Error", text);
    const Seen seen = inspection.get();
    EXPECT_EQ(seen.Caption, L"Error");
    const int width = seen.TextPlace.right - seen.TextPlace.left;
    // On a screen 1920 wide the text must be more than 640 and at most 960 pixels wide, and higher
    // than 39 pixels, which is three lines of 13.
    EXPECT_LE(width, GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_GT(width, GetSystemMetrics(SM_CXSCREEN) / 3) << "the lines fill the width";
    EXPECT_GT(seen.TextPlace.bottom - seen.TextPlace.top, 3 * 13) << "several lines";
}

} // namespace

// A box that opens while the form is not active (another program has the activation) still
// belongs to the form: the form takes no input while the box is open.
TEST(MessageBoxOwner, DisablesTheInactiveFormWhileItIsOpen) {
    TEntries entries;
    TFormWindow form(entries);
    form.SetProperties(
        TFormProperties{"Owner", {0, 0, 300, 200}, "MS Sans Serif", {11, false}, ""});
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    ASSERT_EQ(GetActiveWindow(), nullptr) << "the form was activated";
    const DWORD thread = GetCurrentThreadId();
    // Written by the inspecting thread while the box is open and read here only after get(), which
    // puts the two accesses in order.
    bool enabledWhileOpen = true;
    auto inspection = std::async(std::launch::async, [&] {
        return InspectAndClose(thread, [&](HWND box) {
            enabledWhileOpen = IsWindowEnabled(form.Handle()) != FALSE;
            PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        });
    });
    ShowMessageBox(TBoxKind::Information, "Information", "Radix");
    ASSERT_TRUE(inspection.get().ClosedAsAsked);
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(form.Handle()));
}
