// The form at the density of its screen: places, sizes and fonts scale by the ratio of the form
// font's text height there to its height on the designer's screen, and follow the window when
// it moves to a monitor of another density.

#include "toolkit/win32/Density.h"
#include "toolkit/win32/FormWindow.h"

#include <algorithm>

namespace radix::toolkit {

namespace {

// The height of a text line in the form's font at the designer's density, drawn on a screen of
// the given density.
int MeasureTextHeight(const std::wstring& family, const TFontStyle& style, int designedDensity,
                      UINT density) {
    HDC screen = GetDC(nullptr);
    const int height = MulDiv(style.Height, static_cast<int>(density), designedDensity);
    HFONT font = CreateFontW(-height, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

std::wstring CaptionOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

void TFormWindow::MeasureScale(UINT density) {
    const int measured = MeasureTextHeight(fontName_, formFont_, designedDensity_, density);
    textHeight_ = measured > 0 ? measured : designedTextHeight_;
}

void TFormWindow::ChangeDensity(UINT density, const RECT& suggested) {
    // Laid out again from the top left corner; the scroll bars then follow the new extent.
    ScrollTo(0, 0);
    SetScrollPos(handle_, SB_HORZ, 0, FALSE);
    SetScrollPos(handle_, SB_VERT, 0, FALSE);
    MeasureScale(density);
    std::map<TFontKey, HFONT> previousFonts;
    previousFonts.swap(fonts_);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font(formFont_)), FALSE);
    for (const Member& member : members_) {
        PlaceControl(member);
    }
    for (const auto& [key, font] : previousFonts) {
        DeleteObject(font);
    }
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateExtent();
    UpdateScrollBars();
    InvalidateRect(handle_, nullptr, TRUE);
}

void TFormWindow::PlaceControl(const Member& member) {
    const ControlPlacement& layout = member.Layout;
    const HFONT font = Font(layout.Font, layout.FixedPitch);
    SendMessageW(member.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SIZE size{Scaled(layout.Bounds.Width), Scaled(layout.Bounds.Height)};
    if (layout.FitsCaption) {
        size = TextSize(member.Handle, font, CaptionOf(member.Handle));
    }
    SetWindowPos(member.Handle, nullptr, Scaled(layout.Bounds.Left) - scrolled_.x,
                 Scaled(layout.Bounds.Top) - scrolled_.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::UpdateExtent() {
    extent_ = SIZE{0, 0};
    for (const Member& member : members_) {
        RECT place;
        GetWindowRect(member.Handle, &place);
        MapWindowPoints(HWND_DESKTOP, handle_, reinterpret_cast<POINT*>(&place), 2);
        extent_.cx = std::max<LONG>(extent_.cx, place.right + scrolled_.x);
        extent_.cy = std::max<LONG>(extent_.cy, place.bottom + scrolled_.y);
    }
}

} // namespace radix::toolkit
