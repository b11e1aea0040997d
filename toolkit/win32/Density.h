#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The density of the screens in dots per inch, per monitor where the system tells it (Windows 10
// from 1607 on), the system's one density before that. The functions are looked up at run time,
// so the program still starts on a system that lacks them.

#include <string>
#include <windows.h>

namespace radix::toolkit {

// The density of the monitor that holds a point of the screen.
UINT DensityAt(POINT point);
// The density of the monitor a window is on.
UINT DensityOf(HWND window);
// The frame and caption bar around a client area for a window style at a density.
RECT FrameAt(DWORD style, DWORD extendedStyle, UINT density);
// The size of a one-line text drawn in a font.
SIZE TextSize(HWND window, HFONT font, const std::wstring& text);

} // namespace radix::toolkit
