// Scrolling the form when its client area is smaller than its controls: by the scroll bars, by
// the mouse wheel, and to show a control that the keyboard or a handler moved the focus to.

#include "toolkit/win32/FormWindow.h"

#include <algorithm>

namespace radix::toolkit {

void TFormWindow::ScrollBarTo(int bar, int position) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(handle_, bar, &info);
    const int last = std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
    position = std::clamp(position, info.nMin, last);
    SetScrollPos(handle_, bar, position, TRUE);
    if (bar == SB_HORZ) {
        ScrollTo(position, scrolled_.y);
    } else {
        ScrollTo(scrolled_.x, position);
    }
}

void TFormWindow::Wheel(int bar, int delta) {
    UINT lines = 3;
    SystemParametersInfoW(bar == SB_HORZ ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0,
                          &lines, 0);
    RECT client;
    GetClientRect(handle_, &client);
    // "One screen at a time" turns a notch into a page.
    const int notch = lines == WHEEL_PAGESCROLL
                          ? static_cast<int>(bar == SB_HORZ ? client.right : client.bottom)
                          : static_cast<int>(lines) * Scaled(LineStep);
    int& rest = wheelRest_[bar == SB_HORZ ? 0 : 1];
    rest += delta;
    const int pixels = rest * notch / WHEEL_DELTA;
    if (pixels == 0) {
        return;
    }
    rest -= pixels * WHEEL_DELTA / notch;
    ScrollBarTo(bar, (bar == SB_HORZ ? scrolled_.x : scrolled_.y) + pixels);
}

void TFormWindow::ScrollIntoView(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, handle_, reinterpret_cast<POINT*>(&place), 2);
    RECT client;
    GetClientRect(handle_, &client);
    // How far the form must move along one axis: the near edge first, then the far one as far
    // as the near edge stays in view.
    const auto shift = [](LONG nearEdge, LONG farEdge, LONG size) -> int {
        if (nearEdge < 0) {
            return nearEdge;
        }
        if (farEdge > size) {
            return std::min(farEdge - size, nearEdge);
        }
        return 0;
    };
    if (const int dx = shift(place.left, place.right, client.right); dx != 0) {
        ScrollBarTo(SB_HORZ, scrolled_.x + dx);
    }
    if (const int dy = shift(place.top, place.bottom, client.bottom); dy != 0) {
        ScrollBarTo(SB_VERT, scrolled_.y + dy);
    }
}

} // namespace radix::toolkit
