// The window of radix.exe on a screen of the density that wine read at this process's start (the
// launcher sets it in the registry and names it in RADIX_TEST_DENSITY). Places and sizes scale
// by the text height of the form's font, "MS Sans Serif" of 11 px at 96 dpi, measured here at the
// same density, against its designed 13; fonts scale with them.

#include "tests/win32/RadixProcess.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int DesignedDensity = 96;
constexpr int DesignedTextHeight = 13;
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

int DensityOfThisRun() {
    const char* density = std::getenv("RADIX_TEST_DENSITY");
    return density != nullptr ? std::atoi(density) : 0;
}

RECT PlaceInWindow(HWND window, HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Every control at its scaled place and size, every caption whole, no two controls overlapping,
// the whole form inside the client area.
void ExpectScaledLayout(const RadixProcess& radix, int textHeight) {
    const auto scaled = [&](int designed) {
        return MulDiv(designed, textHeight, DesignedTextHeight);
    };
    std::vector<std::pair<std::string, RECT>> places;
    for (const DesignedControl& designed : DesignedControls()) {
        SCOPED_TRACE(designed.Name);
        HWND control = radix.Control(designed.Name); // found at its scaled place, or it throws
        const RECT place = PlaceInWindow(radix.Window(), control);
        places.emplace_back(designed.Name, place);
        const FormFont font(scaled(designed.FontHeight), designed.Bold);
        const std::wstring caption = WindowTextOf(control);
        const SIZE text = font.TextSize(caption);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        if (std::wstring(designed.Class) == L"Static") {
            // A label sizes itself to its whole caption.
            EXPECT_FALSE(caption.empty());
            EXPECT_EQ(width, text.cx);
            EXPECT_EQ(height, text.cy);
            continue;
        }
        EXPECT_EQ(width, scaled(designed.Width));
        EXPECT_EQ(height, scaled(designed.Height));
        RECT client;
        GetClientRect(control, &client);
        // A line of text fits inside the border of a field or a button.
        EXPECT_LE(font.Metrics().tmHeight, client.bottom - 2) << "the text is cut at its height";
        EXPECT_LE(text.cx, client.right - 4) << "the caption is cut";
    }
    for (std::size_t first = 0; first < places.size(); ++first) {
        for (std::size_t second = first + 1; second < places.size(); ++second) {
            RECT common;
            EXPECT_FALSE(IntersectRect(&common, &places[first].second, &places[second].second))
                << places[first].first << " overlaps " << places[second].first;
        }
    }
    // Where the screen is too small for the scaled window, scroll bars reach the rest.
    RECT client;
    GetClientRect(radix.Window(), &client);
    LONG right = 0;
    LONG bottom = 0;
    for (const auto& [name, place] : places) {
        right = std::max(right, place.right);
        bottom = std::max(bottom, place.bottom);
    }
    const LONG style = GetWindowLongW(radix.Window(), GWL_STYLE);
    EXPECT_EQ((style & WS_HSCROLL) != 0, right > client.right)
        << "controls reach x " << right << ", the client area " << client.right;
    EXPECT_EQ((style & WS_VSCROLL) != 0, bottom > client.bottom)
        << "controls reach y " << bottom << ", the client area " << client.bottom;
}

SIZE FrameSize(int density) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, FormStyle, FALSE, 0, static_cast<UINT>(density));
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

// The outer size at a density: the designed client area, 634 by 513 less the frame of the
// designer's screen, scaled, in the frame of this density; no larger than the system lets a
// window grow on this screen.
SIZE ScaledOuterSize(int density, int textHeight) {
    const SIZE designedFrame = FrameSize(DesignedDensity);
    const SIZE frame = FrameSize(density);
    const int width = MulDiv(634 - designedFrame.cx, textHeight, DesignedTextHeight) + frame.cx;
    const int height = MulDiv(513 - designedFrame.cy, textHeight, DesignedTextHeight) + frame.cy;
    return SIZE{std::min(width, GetSystemMetrics(SM_CXMAXTRACK)),
                std::min(height, GetSystemMetrics(SM_CYMAXTRACK))};
}

class FormAtScreenDensity : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(density_, 0) << "RADIX_TEST_DENSITY names no density";
        HDC screen = GetDC(nullptr);
        const int seen = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(seen, density_) << "wine did not take the density from the registry";
    }

    const int density_ = DensityOfThisRun();
};

TEST_F(FormAtScreenDensity, PlacesEveryControlScaledWithNothingCutOrOverlapping) {
    RadixProcess radix(BuiltProgram());
    const int textHeight = FormTextHeightAt(density_);
    radix.SetTextHeight(textHeight);
    RECT outer;
    GetWindowRect(radix.Window(), &outer);
    EXPECT_EQ(outer.left, 282);
    EXPECT_EQ(outer.top, 137);
    const SIZE size = ScaledOuterSize(density_, textHeight);
    EXPECT_EQ(outer.right - outer.left, size.cx);
    EXPECT_EQ(outer.bottom - outer.top, size.cy);
    ExpectScaledLayout(radix, textHeight);
    EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
}

TEST_F(FormAtScreenDensity, OpensItsBoxesScaledWithTheirTextWhole) {
    RadixProcess radix(BuiltProgram());
    radix.SetTextHeight(FormTextHeightAt(density_));
    radix.Click("Edit1"); // the source base is empty: a warning
    std::optional<BoxSeen> box;
    ASSERT_TRUE(Eventually([&] { return (box = radix.OpenBox()).has_value(); }));
    const auto scaled = [&](int designed) { return MulDiv(designed, density_, DesignedDensity); };
    RECT ok;
    GetWindowRect(GetDlgItem(box->Window, IDOK), &ok);
    EXPECT_EQ(ok.right - ok.left, scaled(75));
    EXPECT_EQ(ok.bottom - ok.top, scaled(23));
    constexpr int TextId = 0xFFFF;
    RECT text;
    GetWindowRect(GetDlgItem(box->Window, TextId), &text);
    const FormFont font(scaled(11), false);
    const SIZE whole = font.TextSize(box->Text);
    EXPECT_EQ(text.right - text.left, whole.cx) << "the text is cut or stretched";
    EXPECT_EQ(text.bottom - text.top, whole.cy);
    radix.PressOk();
    EXPECT_TRUE(Eventually([&] { return !radix.OpenBox().has_value(); }));
    EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
}

// Wine never moves a window between monitors of different densities: the message that Windows
// then sends is sent here, its suggested rectangle in the program's own memory.
TEST_F(FormAtScreenDensity, FollowsTheWindowToAMonitorOfAnotherDensity) {
    RadixProcess radix(BuiltProgram());
    const int next = density_ >= 192 ? 96 : density_ * 3 / 2;
    const int textHeight = FormTextHeightAt(next);
    const SIZE size = ScaledOuterSize(next, textHeight);
    const RECT suggested{0, 0, size.cx, size.cy};

    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, radix.ProcessId());
    ASSERT_NE(process, nullptr);
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr));
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutW(radix.Window(), WM_DPICHANGED,
                                  MAKEWPARAM(static_cast<WORD>(next), static_cast<WORD>(next)),
                                  reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000,
                                  &result),
              0);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);

    RECT outer;
    GetWindowRect(radix.Window(), &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    EXPECT_EQ(outer.right, suggested.right);
    EXPECT_EQ(outer.bottom, suggested.bottom);
    radix.SetTextHeight(textHeight);
    ExpectScaledLayout(radix, textHeight);
    EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
}

} // namespace
