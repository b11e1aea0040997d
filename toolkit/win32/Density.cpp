/*
 * Measures screens, window frames and text for the layout of forms. The density queries prefer the
 * per-monitor functions, found at run time and kept in statics after the first search, and fall
 * back to the density of the whole screen when a function is absent or gives no usable answer.
 */
#include "toolkit/win32/Density.h"

namespace radix::toolkit {

namespace {

// A function of a system library, or null where this system has none.
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    // A library already loaded is used as it is; otherwise it is loaded from the system directory
    // only. It is not freed, since the callers keep the function pointer for good.
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (module == nullptr) {
        return nullptr;
    }
    // Through the generic function type, which every function pointer converts from and to.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

UINT SystemDensity() {
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density > 0 ? static_cast<UINT>(density) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

UINT DensityAt(POINT point) {
    using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
    static auto* const getDpiForMonitor =
        SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor != nullptr) {
        UINT x = 0;
        UINT y = 0;
        constexpr int EffectiveDpi = 0;
        // A point outside every monitor counts as being on the primary one.
        if (SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY),
                                       EffectiveDpi, &x, &y)) &&
            y > 0) {
            return y;
        }
    }
    return SystemDensity();
}

UINT DensityOf(HWND window) {
    using GetDpiForWindowFunction = UINT WINAPI(HWND);
    static auto* const getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        if (const UINT density = getDpiForWindow(window); density > 0) {
            return density;
        }
    }
    return SystemDensity();
}

RECT FrameAt(DWORD style, DWORD extendedStyle, UINT density) {
    using AdjustFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static auto* const adjustForDpi =
        SystemFunction<AdjustFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    // Growing an empty client rectangle leaves the frame alone: left and top come out negative, so
    // -8, -31, 8, 8 means 16 wide and 39 high.
    RECT frame{0, 0, 0, 0};
    if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, extendedStyle, density)) {
        frame = RECT{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    }
    return frame;
}

SIZE TextSize(HWND window, HFONT font, const std::wstring& text) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    // DT_CALCRECT draws nothing and only stretches the rectangle, which starts at 0, so right and
    // bottom are the width and height. DT_NOPREFIX measures an ampersand as a character.
    RECT size{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &size,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return SIZE{size.right, size.bottom};
}

} // namespace radix::toolkit
